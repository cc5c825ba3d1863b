#include "KivTreeView.h"

#include "KivOverlayScrollBar_p.h"

#include "KivGesture.h"
#include "KivScrollbar.h"

#include <QResizeEvent>

namespace {

constexpr int kSingleStep = 15;

} // namespace

KivTreeView::KivTreeView(QWidget *parent) : QTreeView(parent), m_scrollbarWidth(KivOverlayScroll::kDefaultWidth)
{
    m_scrollbar = KivOverlayScroll::createOverlay(this);
    KivOverlayScroll::followValue(verticalScrollBar(), m_scrollbar);
    connect(m_scrollbar, &QScrollBar::valueChanged, this, &KivTreeView::onValueChanged);
    KivOverlayScroll::followRange(verticalScrollBar(), m_scrollbar);

    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoScroll(false);
    setFocusPolicy(Qt::StrongFocus);
    KivGesture::grabScroller(viewport(), true);
}

KivTreeView::~KivTreeView() = default;

void KivTreeView::setScrollbarWidth(int width)
{
    m_scrollbarWidth = width;
}

void KivTreeView::setIsAutoExpandAll(bool autoExpandAll)
{
    m_autoExpandAll = autoExpandAll;
}

bool KivTreeView::isAutoExpandAll() const
{
    return m_autoExpandAll;
}

KivScrollbar *KivTreeView::kivScrollbar() const
{
    return m_scrollbar;
}

void KivTreeView::onValueChanged(int value)
{
    verticalScrollBar()->setValue(value);
}

void KivTreeView::updateGeometries()
{
    QTreeView::updateGeometries();
    verticalScrollBar()->setSingleStep(kSingleStep);
}

void KivTreeView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    viewport()->update();
    emit signalScrolled();
}

void KivTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (option.rect.height() < 1)
        return;
    QTreeView::drawRow(painter, option, index);
}

void KivTreeView::drawBranches(QPainter *, const QRect &, const QModelIndex &) const { }

void KivTreeView::doItemsLayout()
{
    QTreeView::doItemsLayout();
    if (m_autoExpandAll)
        expandAll();
}

void KivTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void KivTreeView::resizeEvent(QResizeEvent *event)
{
    KivOverlayScroll::place(m_scrollbar, this, m_scrollbarWidth);
    QAbstractItemView::resizeEvent(event);
}

void KivTreeView::enterEvent(QEvent *event)
{
    KivOverlayScroll::showIfScrollable(m_scrollbar);
    QWidget::enterEvent(event);
}

void KivTreeView::leaveEvent(QEvent *event)
{
    m_scrollbar->hide();
    QWidget::leaveEvent(event);
}
