#include "DecorationWorker.h"

#include "GlobalStyle.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

QColor lookBackground()
{
    return GlobalStyle::getInstance()->currentLook() == GlobalStyle::DarkLook ? QColor(0x2B, 0x2D, 0x33)
                                                                              : QColor(0xFF, 0xFF, 0xFF);
}

} // namespace

DecorationWorker::DecorationWorker(QWidget *widget, Decoration decoration, const QMargins &margins)
    : QObject(widget), m_widget(widget), m_decoration(decoration), m_margins(margins), m_color(lookBackground())
{
    if (!widget) {
        qWarning() << "[DecorationWorker] null widget";
        return;
    }
    widget->installEventFilter(this);
    widget->update();
}

void DecorationWorker::setBackgroundColor(const QString &color)
{
    const QColor parsed(color);
    if (!parsed.isValid())
        return;
    m_color = parsed;
    if (m_widget)
        m_widget->update();
}

QColor DecorationWorker::backgroundColor() const
{
    return m_color;
}

bool DecorationWorker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Paint && m_decoration == RoundRectImage) {
        QPainter painter(m_widget);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(m_widget->rect()), m_margins.left(), m_margins.left());
        painter.fillPath(path, m_color);
    }
    return false;
}
