#include "WidgetHelper.h"

#include "frames/panels/QMoveHandler_p.h"

#include <QMouseEvent>
#include <QRegion>
#include <QWidget>

#include <cstdlib>

namespace {

// One axis of the dragged corner: at least the minimum and at most the
// maximum away from the anchor; a minimum that would leave the desktop flips
// to the anchor's other side.
int constrained(int value, int anchor, int minimum, int maximum, int boundsExtent)
{
    const int d = value - anchor;
    const int sign = d >= 0 ? 1 : -1;
    if (std::abs(d) < minimum) {
        const int target = anchor + sign * minimum;
        return (target < 0 || target > boundsExtent) ? anchor - sign * minimum : target;
    }
    if (std::abs(d) > maximum)
        return anchor + sign * maximum;
    return value;
}

} // namespace

WidgetHelper::WidgetHelper(QWidget *widget) : QObject(widget), m_widget(widget)
{
    const QVector<MoveScreen> screens = MoveScreenSource::current()->screens();
    for (const MoveScreen &screen : screens)
        m_bounds |= screen.geometry;
    if (!widget)
        return;
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover, true);
    widget->installEventFilter(this);
}

WidgetHelper::~WidgetHelper()
{
    if (m_widget) {
        m_widget->setMouseTracking(false);
        m_widget->setAttribute(Qt::WA_Hover, false);
    }
}

bool WidgetHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_widget || watched != m_widget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverMove:
        updateMouseShape(static_cast<QHoverEvent *>(event)->pos());
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressed = false;
        break;
    case QEvent::MouseMove: {
        if (!m_pressed)
            break;
        const Qt::CursorShape shape = m_widget->cursor().shape();
        // The helper sets only the diagonal shapes; a move cursor set by the
        // owner is left to the owner.
        if (shape == Qt::ArrowCursor || shape == Qt::SizeAllCursor)
            break;
        QPoint q = constraintPoint(static_cast<QMouseEvent *>(event)->globalPos(), m_anchor);
        if (shape == Qt::SizeHorCursor)
            q.setY(m_widget->geometry().y());
        else if (shape == Qt::SizeVerCursor)
            q.setX(m_widget->geometry().x());
        // Global to the widget's parent (nothing for a window).
        const QPoint offset = m_widget->mapToGlobal(QPoint(0, 0)) - m_widget->geometry().topLeft();
        m_widget->setGeometry(constructRect(m_anchor, q).translated(-offset));
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WidgetHelper::updateMouseShape(const QPoint &pos)
{
    const int m = kCornerSize;
    const QRect r = m_widget->rect();
    const QRegion topLeft = QRegion(0, 0, 2 * m, m) | QRegion(0, 0, m, 2 * m);
    const QRegion topRight = QRegion(r.right() - 2 * m, 0, 2 * m, m) | QRegion(r.right() - m, 0, m, 2 * m);
    if (topLeft.contains(pos)) {
        m_widget->setCursor(Qt::SizeFDiagCursor);
        m_anchor = m_widget->mapToGlobal(QPoint(r.right() + 1, r.bottom() + 1));
    } else if (topRight.contains(pos)) {
        m_widget->setCursor(Qt::SizeBDiagCursor);
        m_anchor = m_widget->mapToGlobal(QPoint(0, r.bottom() + 1));
    } else {
        m_widget->unsetCursor();
    }
}

QPoint WidgetHelper::constraintPoint(QPoint pos, const QPoint &anchor) const
{
    pos.setX(constrained(pos.x(), anchor.x(), m_widget->minimumWidth(), m_widget->maximumWidth(), m_bounds.width()));
    pos.setY(constrained(pos.y(), anchor.y(), m_widget->minimumHeight(), m_widget->maximumHeight(), m_bounds.height()));
    return pos;
}

QRect WidgetHelper::constructRect(const QPoint &anchor, const QPoint &pos) const
{
    return QRect(std::min(anchor.x(), pos.x()), std::min(anchor.y(), pos.y()), std::abs(anchor.x() - pos.x()),
        std::abs(anchor.y() - pos.y()));
}
