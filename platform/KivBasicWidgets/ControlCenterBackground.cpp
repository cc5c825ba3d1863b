/*
 * Draws a panel picture under a widget from an event filter and keeps it between paints. A paint
 * event checks the kept pixmap against the widget's rectangle and pixel ratio, and calls render if
 * it no longer fits. render looks in QPixmapCache under a key made from its inputs, or has
 * paintPanel draw the picture and stores it there.
 */
#include "ControlCenterBackground.h"

#include <QEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

namespace {
constexpr int kShadowAlpha = 60;
const QColor kBorderColor(255, 255, 255, 20);
} // namespace

const QColor ControlCenterBackground::kPanelColor(0x21, 0x21, 0x21);

ControlCenterBackground::ControlCenterBackground(
    QWidget *widget, double scale, QWidget *area, bool shadow, bool border, const QMargins &margins, bool rounded)
    : QObject(widget), m_widget(widget), m_area(area), m_scale(scale > 0 ? scale : 1.0), m_shadow(shadow),
      m_border(border), m_margins(margins), m_rounded(rounded)
{
    if (!widget)
        return;
    widget->installEventFilter(this);
    if (area)
        area->installEventFilter(this);
    widget->update();
}

// The area takes precedence over the margins, and mapTo needs it to be a descendant of the widget.
// Without an area, margins of 10 in a 200 by 100 widget give a 180 by 80 panel at (10, 10).
QRect ControlCenterBackground::panelRect() const
{
    if (!m_widget)
        return QRect();
    if (m_area)
        return QRect(m_area->mapTo(m_widget, QPoint(0, 0)), m_area->size());
    return m_widget->rect().marginsRemoved(m_margins);
}

qreal ControlCenterBackground::cornerRadius() const
{
    return m_rounded ? kCornerRadius * m_scale : 0.0;
}

bool ControlCenterBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The widget's own rectangle may be unchanged here, so the check at paint time would miss
        // the moved panel. An empty pixmap forces a render.
        m_cache = QPixmap();
        if (m_widget)
            m_widget->update();
    } else if (watched == m_widget && event->type() == QEvent::Paint) {
        // Painted before the widget's own paint handler, so it lies underneath.
        if (m_cacheRect != m_widget->rect() || m_cache.devicePixelRatio() != m_widget->devicePixelRatioF()
            || m_cache.isNull())
            render();
        QPainter painter(m_widget);
        painter.drawPixmap(0, 0, m_cache);
    }
    return false;
}

void ControlCenterBackground::render()
{
    const qreal ratio = m_widget->devicePixelRatioF();
    m_cacheRect = m_widget->rect();
    const QRect panel = panelRect();
    const qreal radius = cornerRadius();
    // Windows of one look and size come and go: each picture is drawn once
    // for the process, not once per window.
    const QString key = QStringLiteral("ControlCenterBackground|%1x%2@%3|%4,%5 %6x%7|%8|%9")
                            .arg(m_cacheRect.width())
                            .arg(m_cacheRect.height())
                            .arg(ratio)
                            .arg(panel.x())
                            .arg(panel.y())
                            .arg(panel.width())
                            .arg(panel.height())
                            .arg(radius)
                            .arg(QStringLiteral("%1%2 %3,%4,%5,%6")
                                     .arg(int(m_shadow))
                                     .arg(int(m_border))
                                     .arg(m_margins.left())
                                     .arg(m_margins.top())
                                     .arg(m_margins.right())
                                     .arg(m_margins.bottom()));
    // The key has to cover whatever the picture depends on. A new setting left out of it would
    // bring back a picture drawn with another value.
    if (QPixmapCache::find(key, &m_cache))
        return;
    // Allocated in device pixels and then given the ratio, so painting uses widget units: 200 by
    // 100 at ratio 2 makes a 400 by 200 pixmap.
    m_cache = QPixmap(m_cacheRect.size() * ratio);
    m_cache.setDevicePixelRatio(ratio);
    m_cache.fill(Qt::transparent);
    paintPanel(m_cache, panel, radius);
    QPixmapCache::insert(key, m_cache);
}

void ControlCenterBackground::paintPanel(QPixmap &picture, const QRectF &panel, qreal radius) const
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_shadow) {
        const int depth = qMin(qMin(m_margins.left(), m_margins.right()), qMin(m_margins.top(), m_margins.bottom()));
        painter.setBrush(Qt::NoBrush);
        // Draws outlines one unit apart that fade outwards, as many as the smallest margin. With
        // depth 3 the fades 0.75, 0.5 and 0.25 are squared and give alpha 33, 15 and 3.
        for (int i = 1; i <= depth; ++i) {
            const qreal fade = 1.0 - qreal(i) / (depth + 1);
            painter.setPen(QPen(QColor(0, 0, 0, int(kShadowAlpha * fade * fade)), 1.0));
            painter.drawRoundedRect(panel.adjusted(-i, -i, i, i), radius + i, radius + i);
        }
    }
    painter.setPen(m_border ? QPen(kBorderColor, 1.0) : QPen(Qt::NoPen));
    painter.setBrush(kPanelColor);
    // Half a unit of inset keeps the one-unit border line within the panel instead of straddling
    // its edge.
    painter.drawRoundedRect(m_border ? panel.adjusted(0.5, 0.5, -0.5, -0.5) : panel, radius, radius);
}
