#include "KivScrollArea.h"

#include "KivOverlayScrollBar_p.h"

#include "KivGesture.h"
#include "KivScrollbar.h"

#include <QEvent>
#include <QResizeEvent>

KivScrollArea::KivScrollArea(QWidget *parent, bool)
    : QScrollArea(parent), m_scrollbarWidth(KivOverlayScroll::kDefaultWidth)
{
    m_scrollbar = KivOverlayScroll::createOverlay(this);
    QScrollBar *native = verticalScrollBar();
    KivOverlayScroll::followValue(native, m_scrollbar);
    connect(native, &QScrollBar::valueChanged, this, &KivScrollArea::onValueChanged);
    connect(m_scrollbar, &QScrollBar::valueChanged, native, &QScrollBar::setValue);
    KivOverlayScroll::followRange(native, m_scrollbar);

    KivGesture::grabScroller(viewport(), true);
}

KivScrollArea::~KivScrollArea() = default;

void KivScrollArea::setScrollbarWidth(int width)
{
    m_scrollbarWidth = width;
}

void KivScrollArea::setWidget(QWidget *widget)
{
    // After takeWidget() the same widget must be accepted again.
    if (widget == m_widget && widget == QScrollArea::widget())
        return;
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = widget;
    if (widget)
        widget->installEventFilter(this);
    QScrollArea::setWidget(widget);
}

bool KivScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (m_widget && watched == m_widget && event->type() == QEvent::Resize)
        setMinimumWidth(m_widget->minimumSizeHint().width() + m_scrollbarWidth);
    return QScrollArea::eventFilter(watched, event);
}

void KivScrollArea::onValueChanged(int value)
{
    // Called from outside: moving the native bar comes back here through its
    // signal, which reports the move once.
    if (verticalScrollBar()->value() != value) {
        verticalScrollBar()->setValue(value);
        return;
    }
    emit scroolBarValueChanged(value);
}

void KivScrollArea::resizeEvent(QResizeEvent *event)
{
    KivOverlayScroll::place(m_scrollbar, this, m_scrollbarWidth);
    QScrollArea::resizeEvent(event);
}

void KivScrollArea::enterEvent(QEvent *event)
{
    m_scrollbar->SetMouseEnterFlag(true);
    KivOverlayScroll::showIfScrollable(m_scrollbar);
    QWidget::enterEvent(event);
}

void KivScrollArea::leaveEvent(QEvent *event)
{
    m_scrollbar->SetMouseEnterFlag(false);
    m_scrollbar->hide();
    QWidget::leaveEvent(event);
}
