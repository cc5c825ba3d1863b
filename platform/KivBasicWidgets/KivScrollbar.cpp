#include "KivScrollbar.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

KivScrollbar::KivScrollbar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void KivScrollbar::onValueChange(int value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
}

void KivScrollbar::onRangeChanged(int min, int max)
{
    // Take the page and line steps too, so the handle has the content's proportion.
    if (const auto *source = qobject_cast<const QAbstractSlider *>(sender())) {
        setPageStep(source->pageStep());
        setSingleStep(source->singleStep());
    }
    const QSignalBlocker blocker(this);
    setRange(min, max);
}

void KivScrollbar::SetMouseEnterFlag(bool entered)
{
    if (m_mouseEntered == entered)
        return;
    m_mouseEntered = entered;
    update();
}

void KivScrollbar::enterEvent(QEvent *event)
{
    m_hovered = true;
    update();
    QScrollBar::enterEvent(event);
}

void KivScrollbar::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QScrollBar::leaveEvent(event);
}

QRect KivScrollbar::handleRect() const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
}

void KivScrollbar::paintEvent(QPaintEvent *)
{
    if (maximum() <= minimum())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int alpha = m_hovered ? 160 : (m_mouseEntered ? 110 : 70);
    painter.setBrush(QColor(128, 128, 128, alpha));
    const QRectF r = QRectF(handleRect()).adjusted(2, 2, -2, -2);
    const qreal radius = qMin(r.width(), r.height()) / 2.0;
    painter.drawRoundedRect(r, radius, radius);
}
