#include "QDragScaleHandler.h"

#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

QDragScaleHandler::QDragScaleHandler(QObject *parent) : QObject(parent) { }

QDragScaleHandler::~QDragScaleHandler() = default;

void QDragScaleHandler::initial(QWidget *widget)
{
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = widget;
    if (!widget)
        return;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_startGeometry = widget->geometry();
}

void QDragScaleHandler::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool QDragScaleHandler::getEnabled() const
{
    return m_enabled;
}

void QDragScaleHandler::setArrangedValue(bool arranged)
{
    m_arranged = arranged;
}

bool QDragScaleHandler::getArrangedValue() const
{
    return m_arranged;
}

void QDragScaleHandler::setAllowdedRect(const QRect &rect)
{
    m_allowedRect = rect;
}

QRect QDragScaleHandler::getAllowdedRect() const
{
    return m_allowedRect;
}

void QDragScaleHandler::setLeftButtonPressed(bool pressed)
{
    m_pressed = pressed;
    m_dragging = pressed;
}

void QDragScaleHandler::setPressGlobal(const QPoint &point)
{
    m_pressPoint = point;
}

bool QDragScaleHandler::getScaleEnabled() const
{
    return m_scaling;
}

int QDragScaleHandler::directionAt(const QPoint &pos, const QSize &size)
{
    const QRect r(QPoint(0, 0), size);
    int direction = None;
    if (std::abs(pos.y()) < kEdgeMargin)
        direction |= Top;
    if (std::abs(pos.x() - r.right()) < kEdgeMargin)
        direction |= Right;
    if (std::abs(pos.y() - r.bottom()) < kEdgeMargin)
        direction |= Bottom;
    if (std::abs(pos.x()) < kEdgeMargin)
        direction |= Left;
    return direction;
}

Qt::CursorShape QDragScaleHandler::cursorFor(int direction)
{
    switch (direction) {
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Right:
    case Left:
        return Qt::SizeHorCursor;
    case Top | Right:
    case Bottom | Left:
        return Qt::SizeBDiagCursor;
    case Right | Bottom:
    case Top | Left:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool QDragScaleHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_widget || watched != m_widget || !m_enabled || m_arranged)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Leave) {
        m_widget->setCursor(Qt::ArrowCursor);
        return QObject::eventFilter(watched, event);
    }
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            onPress(mouse->pos());
        break;
    case QEvent::MouseMove:
        if (!m_pressed) {
            m_direction = directionAt(mouse->pos(), m_widget->size());
            m_widget->setCursor(cursorFor(m_direction));
        } else if (m_dragging) {
            dragStep(mouse->pos());
        } else if (m_scaling) {
            scaleStep(mouse->pos());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            onRelease();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void QDragScaleHandler::onPress(const QPoint &pos)
{
    emit mousePressed();
    const int w = m_widget->width();
    const int h = m_widget->height();
    if (std::abs(pos.x()) >= kEdgeMargin && std::abs(pos.x() - w) >= kEdgeMargin && std::abs(pos.y()) >= kEdgeMargin
        && std::abs(pos.y() - h) >= kEdgeMargin) {
        m_pressed = true;
        m_dragging = true;
        m_pressPoint = pos;
        return;
    }
    // Snap to the edge so that the edge, not the pointer's offset, follows.
    QPoint snapped = pos;
    if (pos.x() <= kEdgeMargin)
        snapped.setX(0);
    if (std::abs(pos.x() - w) <= kEdgeMargin)
        snapped.setX(w);
    if (pos.y() <= kEdgeMargin)
        snapped.setY(0);
    if (std::abs(pos.y() - h) <= kEdgeMargin)
        snapped.setY(h);
    m_pressPoint = snapped + m_widget->geometry().topLeft();
    m_startGeometry = m_widget->geometry();
    m_pressed = true;
    m_scaling = true;
}

void QDragScaleHandler::dragStep(const QPoint &pos)
{
    const QRect &a = m_allowedRect;
    QPoint q = m_widget->pos() + (pos - m_pressPoint);
    if (q.y() < a.top()) {
        q.setY(a.top());
        if (pos.y() + m_widget->y() + kMoveUpSlack < a.top()) {
            m_dragging = false;
            m_scaling = false;
            m_widget->setCursor(Qt::ArrowCursor);
            emit moveUp();
            return;
        }
    }
    if (q.y() + m_pressPoint.y() > a.bottom())
        q.setY(a.bottom() - m_pressPoint.y());
    if (q.x() + m_pressPoint.x() < a.left())
        q.setX(a.left() - m_pressPoint.x());
    if (q.x() + m_pressPoint.x() > a.right())
        q.setX(a.right() - m_pressPoint.x());
    m_widget->move(q);
    emit sizeChanged(QRect(q, m_widget->size()));
}

void QDragScaleHandler::scaleStep(const QPoint &pos)
{
    const QRect &a = m_allowedRect;
    QPoint p = pos + m_widget->geometry().topLeft();
    p.setX(qBound(a.left(), p.x(), a.right()));
    p.setY(qBound(a.top(), p.y(), a.bottom()));
    const int dx = p.x() - m_pressPoint.x();
    const int dy = p.y() - m_pressPoint.y();
    const QRect &s = m_startGeometry;
    const QRect c = m_widget->geometry();
    const int minW = m_widget->minimumWidth();
    const int minH = m_widget->minimumHeight();
    QRect r = s;
    if (m_direction & Top)
        r.setTop(s.height() - dy >= minH ? s.top() + dy : c.bottom() - minH);
    if (m_direction & Right)
        r.setRight(s.width() + dx >= minW ? s.right() + dx : c.left() + minW);
    if (m_direction & Bottom)
        r.setBottom(s.height() + dy >= minH ? s.bottom() + dy : c.top() + minH);
    if (m_direction & Left)
        r.setLeft(s.width() - dx >= minW ? s.left() + dx : c.right() - minW);
    if (r.size() == c.size())
        return;
    m_widget->setGeometry(r);
    emit sizeChanged(r);
}

void QDragScaleHandler::onRelease()
{
    m_pressed = false;
    m_direction = None;
    m_dragging = false;
    if (m_scaling) {
        m_scaling = false;
        emit resolutionChanged(m_widget->size());
    }
}
