/*
 * Shows the covers in a list view whose scroll bar is a separate widget floating over the right
 * edge. The view's own vertical bar stays the source of range and value, and the floating one
 * mirrors it. Place and visibility are decided in resizeEvent only.
 */
#include "IconGroupListView.h"

#include "GlobalStyle.h"
#include "KivGesture.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace {

constexpr int kSingleStep = 8;
constexpr int kBarRightGap = 10;

} // namespace

IconGroupListView::IconGroupListView(QWidget *parent) : QListView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar *own = verticalScrollBar();
    own->setSingleStep(kSingleStep);
    m_bar = new QScrollBar(Qt::Vertical, parent);
    m_bar->setRange(own->minimum(), own->maximum());
    m_bar->setSingleStep(kSingleStep);
    m_bar->setFixedWidth(kBarWidth);
    m_bar->hide();
    // The two bars drive each other; setValue emits nothing for an unchanged value, which ends the
    // loop.
    connect(own, &QScrollBar::valueChanged, m_bar, &QScrollBar::setValue);
    connect(m_bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    connect(own, &QScrollBar::rangeChanged, m_bar, &QScrollBar::setRange);
    GlobalStyle::getInstance()->applyCurrentStyle(this, QStringLiteral("QListView_NoneBorderTransBg2"), false);
    GlobalStyle::disableOsFocusEffect(this);
    m_bar->raise();
    KivGesture::grabScrollAreaScroller(this);
}

void IconGroupListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // The parent owns the bar and may delete it before the view.
    if (!m_bar)
        return;
    // The bar lives in the view's parent; without one there is nowhere to show it.
    if (model() && model()->rowCount() > kCoversWithoutBar && m_bar->parentWidget() == parentWidget()
        && parentWidget()) {
        // A view 600 wide puts the bar at 600 - 8 - 10 = 582, then mapped to the parent's
        // coordinates.
        const QPoint at = mapTo(parentWidget(), QPoint(width() - kBarWidth - kBarRightGap, 0));
        m_bar->setGeometry(at.x(), at.y(), kBarWidth, height());
        m_bar->show();
        m_bar->raise();
    } else {
        m_bar->hide();
    }
}
