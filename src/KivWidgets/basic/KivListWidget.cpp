/*
 * Keeps the hidden native bar and the overlay in step both ways: native value and range changes go
 * to the overlay, and the overlay's value comes back through onValueChanged. The circle ends
 * because a QScrollBar emits valueChanged only when its value really changes. Resize, enter and
 * leave events place, show and hide the overlay.
 */
#include "KivListWidget.h"

#include "KivOverlayScrollBar_p.h"

#include "KivGesture.h"
#include "KivScrollbar.h"

#include <QResizeEvent>

KivListWidget::KivListWidget(QWidget *parent, bool touchScroll)
    : QListWidget(parent), m_scrollbarWidth(KivOverlayScroll::kDefaultWidth)
{
    m_scrollbar = KivOverlayScroll::createOverlay(this);
    KivOverlayScroll::followValue(verticalScrollBar(), m_scrollbar);
    connect(m_scrollbar, &QScrollBar::valueChanged, this, &KivListWidget::onValueChanged);
    KivOverlayScroll::followRange(verticalScrollBar(), m_scrollbar);

    // Scrolls by pixels instead of whole items, so the range the overlay takes over is fine enough
    // for smooth dragging.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (touchScroll)
        KivGesture::grabScrollAreaScroller(this);
}

KivListWidget::~KivListWidget() = default;

void KivListWidget::setScrollbarWidth(int width)
{
    m_scrollbarWidth = width;
}

QScrollBar *KivListWidget::getVerticalScrollBar() const
{
    return m_scrollbar;
}

void KivListWidget::onValueChanged(int value)
{
    verticalScrollBar()->setValue(value);
}

void KivListWidget::resizeEvent(QResizeEvent *event)
{
    KivOverlayScroll::place(m_scrollbar, this, m_scrollbarWidth);
    QListView::resizeEvent(event);
}

void KivListWidget::enterEvent(QEvent *event)
{
    KivOverlayScroll::showIfScrollable(m_scrollbar);
    QWidget::enterEvent(event);
}

void KivListWidget::leaveEvent(QEvent *event)
{
    m_scrollbar->hide();
    QWidget::leaveEvent(event);
}
