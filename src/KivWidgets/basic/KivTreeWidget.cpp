#include "KivTreeWidget.h"

#include "KivOverlayScrollBar_p.h"

#include "KivGesture.h"
#include "KivScrollbar.h"

#include <QResizeEvent>

KivTreeWidget::KivTreeWidget(QWidget *parent) : QTreeWidget(parent), m_scrollbarWidth(KivOverlayScroll::kDefaultWidth)
{
    m_scrollbar = KivOverlayScroll::createOverlay(this);
    KivOverlayScroll::followValue(verticalScrollBar(), m_scrollbar);
    connect(m_scrollbar, &QScrollBar::valueChanged, this, &KivTreeWidget::onValueChanged);
    KivOverlayScroll::followRange(verticalScrollBar(), m_scrollbar);

    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    KivGesture::grabScroller(viewport(), true);
}

KivTreeWidget::~KivTreeWidget() = default;

void KivTreeWidget::setScrollbarWidth(int width)
{
    m_scrollbarWidth = width;
}

void KivTreeWidget::onValueChanged(int value)
{
    verticalScrollBar()->setValue(value);
}

void KivTreeWidget::resizeEvent(QResizeEvent *event)
{
    KivOverlayScroll::place(m_scrollbar, this, m_scrollbarWidth);
    QAbstractItemView::resizeEvent(event);
}

void KivTreeWidget::enterEvent(QEvent *event)
{
    KivOverlayScroll::showIfScrollable(m_scrollbar);
    QWidget::enterEvent(event);
}

void KivTreeWidget::leaveEvent(QEvent *event)
{
    m_scrollbar->hide();
    QWidget::leaveEvent(event);
}
