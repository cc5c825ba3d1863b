#include "KivListView.h"

#include "KivScrollbar.h"

#include <QScrollBar>

namespace {
constexpr int kOverlayWidth = 6;
}

KivListView::KivListView(QWidget *parent, bool overlayScrollBar) : QListView(parent)
{
    if (!overlayScrollBar)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_overlay = new KivScrollbar(Qt::Vertical, this);
    m_overlay->hide();
    QScrollBar *native = verticalScrollBar();
    connect(native, &QScrollBar::valueChanged, m_overlay, &KivScrollbar::onValueChange);
    connect(native, &QScrollBar::rangeChanged, m_overlay, &KivScrollbar::onRangeChanged);
    connect(native, &QScrollBar::rangeChanged, this, &KivListView::placeOverlay);
    connect(m_overlay, &QScrollBar::valueChanged, native, &QScrollBar::setValue);
}

void KivListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    placeOverlay();
}

void KivListView::enterEvent(QEvent *event)
{
    QListView::enterEvent(event);
    if (m_overlay)
        m_overlay->SetMouseEnterFlag(true);
}

void KivListView::leaveEvent(QEvent *event)
{
    QListView::leaveEvent(event);
    if (m_overlay)
        m_overlay->SetMouseEnterFlag(false);
}

void KivListView::placeOverlay()
{
    if (!m_overlay)
        return;
    m_overlay->setGeometry(width() - kOverlayWidth, 0, kOverlayWidth, height());
    m_overlay->setVisible(verticalScrollBar()->maximum() > verticalScrollBar()->minimum());
    m_overlay->raise();
}
