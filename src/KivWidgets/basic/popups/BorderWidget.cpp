/*
 * Turns a left-button drag on a strip into a new geometry for its parent widget. The press stores
 * the global cursor position and the target's geometry, and each move recomputes the rectangle
 * from that snapshot, so limited steps leave no drift. The release reports the final and the
 * starting geometry. Hover and drag also switch the icon path, which takes effect only once the
 * strip is the corner grip.
 */
#include "BorderWidget.h"

#include "basic/PictureCache_p.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QString kGripIcon = QStringLiteral(":/images/webmove.svg");
const QString kGripHoverIcon = QStringLiteral(":/images/webmovehover.svg");
// The least distance an edge keeps from the far side of the allowed rectangle.
constexpr int kAllowedReserve = 20;

// The lower limit wins when the limits cross, because it is applied last: bound(5, 0, 3) gives 5.
int bound(int lo, int v, int hi)
{
    return std::max(lo, std::min(hi, v));
}

// The flags are compared as a whole, so only single edges and adjacent pairs match. Another mix,
// such as Top with Bottom, gives the arrow, which the constructor takes as "leave the cursor
// alone".
Qt::CursorShape cursorFor(BorderWidget::Borders borders)
{
    using B = BorderWidget;
    if (borders == B::Top || borders == B::Bottom)
        return Qt::SizeVerCursor;
    if (borders == B::Left || borders == B::Right)
        return Qt::SizeHorCursor;
    if (borders == (B::Top | B::Right) || borders == (B::Bottom | B::Left))
        return Qt::SizeBDiagCursor;
    if (borders == (B::Bottom | B::Right) || borders == (B::Top | B::Left))
        return Qt::SizeFDiagCursor;
    return Qt::ArrowCursor;
}

} // namespace

BorderWidget::BorderWidget(Borders borders, QWidget *parent)
    : QWidget(parent), m_target(parent), m_borders(borders), m_iconPath(kGripIcon)
{
    const Qt::CursorShape shape = cursorFor(borders);
    if (shape != Qt::ArrowCursor)
        setCursor(shape);
}

void BorderWidget::setAllowedRect(const QRect &rect)
{
    m_allowedRect = rect;
}

void BorderWidget::setWebMove()
{
    m_webMove = true;
}

void BorderWidget::setIconPath(const QString &path)
{
    if (m_webMove)
        m_iconPath = path;
}

void BorderWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_target)
        return;
    // Global coordinates are needed because the strip is a child of the target: moving the
    // target's top or left edge moves the strip too, and local positions would shift with it.
    m_pressPos = event->globalPos();
    m_dragging = true;
    m_startGeometry = m_target->geometry();
    emit clicked();
    if (m_webMove) {
        setIconPath(kGripHoverIcon);
        update();
    }
}

void BorderWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !m_target)
        return;
    QPoint d = event->globalPos() - m_pressPos;
    QRect r = m_startGeometry;
    const QSize minimum = m_target->minimumSize();
    const QSize maximum = m_target->maximumSize();
    const QRect &a = m_allowedRect;

    if (m_borders & Top) {
        // Moving the top edge down shrinks the target, so the maximum height gives the lower
        // limit. With height 300, minimum 200 and maximum 500, the offset stays within -200 to
        // 100.
        d.ry() = bound(r.height() - maximum.height(), d.y(), r.height() - minimum.height());
        if (a.isValid())
            d.ry() = bound(a.top() - r.top(), d.y(), a.bottom() - r.top() - kAllowedReserve);
        r.setTop(r.top() + d.y());
    } else if (m_borders & Bottom) {
        d.ry() = bound(minimum.height() - r.height(), d.y(), maximum.height() - r.height());
        if (a.isValid())
            d.ry() = bound(a.top() - r.bottom() + kAllowedReserve, d.y(), a.bottom() - r.bottom());
        r.setBottom(r.bottom() + d.y());
    }
    if (m_borders & Left) {
        d.rx() = bound(r.width() - maximum.width(), d.x(), r.width() - minimum.width());
        if (a.isValid())
            d.rx() = bound(a.left() - r.left(), d.x(), a.right() - r.left() - kAllowedReserve);
        r.setLeft(r.left() + d.x());
    } else if (m_borders & Right) {
        d.rx() = bound(minimum.width() - r.width(), d.x(), maximum.width() - r.width());
        if (a.isValid())
            d.rx() = bound(a.left() - r.right() + kAllowedReserve, d.x(), a.right() - r.right());
        r.setRight(r.right() + d.x());
    }
    m_target->setGeometry(r);
}

void BorderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_pressPos = QPoint();
    m_dragging = false;
    // The drag has already ended when the slots run, and the signal is sent even if the geometry
    // did not change.
    const QRect oldGeometry = m_startGeometry;
    if (m_target)
        emit resolutionChanged(m_target->geometry(), oldGeometry);
    m_startGeometry = QRect();
    setIconPath(kGripIcon);
    update();
}

void BorderWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_webMove)
        return;
    QPainter painter(this);
    renderSvgFile(painter, m_iconPath, rect());
}

void BorderWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    setIconPath(kGripHoverIcon);
    update();
}

void BorderWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setIconPath(kGripIcon);
    update();
}
