#include "ShadowWidgetContainer.h"

#include "KivLogging_p.h"
#include "basic/PictureCache_p.h"
#include "frames/panels/QMoveHandler_p.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

#include <algorithm>

namespace {

const char kDefaultShadow[] = ":/SharingWidget/images/SharingWidget/shadow_margin12-10-12-14.png";

// The minimum is tested first, so a maximum below it wins for larger values.
int limited(int value, int minimum, int maximum)
{
    if (value < minimum)
        return minimum;
    return value > maximum ? maximum : value;
}

int clampedCut(int overlap, int margin)
{
    return std::max(0, std::min(overlap, margin));
}

} // namespace

ShadowWidgetContainer::ShadowWidgetContainer(QWidget *panel, const QMargins &shadowMargins, int borderExtra)
    : QWidget(panel), m_shadowPixmap(QString::fromLatin1(kDefaultShadow)), m_shadowMargins(shadowMargins),
      m_borderExtra(borderExtra)
{
    setContentsMargins(shadowMargins);
    if (panel && panel->parentWidget())
        m_clientArea = panel->parentWidget()->rect();
}

ShadowWidgetContainer::~ShadowWidgetContainer() = default;

QRect ShadowWidgetContainer::clientArea() const
{
    if (!m_clientArea.isNull())
        return m_clientArea;
    QWidget *panel = parentWidget();
    if (!panel || !panel->parentWidget()) {
        qCWarning(lcKivFrames) << "KivShadowWidget must set parent widget!";
        return QRect();
    }
    // The panel's own coordinate space: where its geometry, and so every
    // client rectangle, lives.
    return panel->parentWidget()->rect();
}

void ShadowWidgetContainer::setClientArea(const QRect &area)
{
    m_clientArea = area;
}

QMargins ShadowWidgetContainer::effectiveMargins() const
{
    return m_shadowMargins - m_shrinkedMargins;
}

QMargins ShadowWidgetContainer::shrinkedMargins() const
{
    return m_shrinkedMargins;
}

QRect ShadowWidgetContainer::clientGeometry() const
{
    QWidget *panel = parentWidget();
    return panel ? panel->geometry().marginsRemoved(effectiveMargins()) : QRect();
}

QMargins ShadowWidgetContainer::caculateShrinkedMargins(const QRect &clientRect) const
{
    const QRect outer = clientRect.marginsAdded(m_shadowMargins);
    const QRect area = clientArea();
    return QMargins(clampedCut(area.left() - outer.left(), m_shadowMargins.left()),
        clampedCut(area.top() - outer.top(), m_shadowMargins.top()),
        clampedCut(outer.right() - area.right(), m_shadowMargins.right()),
        clampedCut(outer.bottom() - area.bottom(), m_shadowMargins.bottom()));
}

void ShadowWidgetContainer::setClientGeometry(const QRect &rect, bool keepInside)
{
    QWidget *panel = parentWidget();
    if (!panel)
        return;
    QRect client = rect;
    if (keepInside)
        client = KivMoveGeometry::clampToScope(client, m_moveBounds.isNull() ? clientArea() : m_moveBounds);
    m_shrinkedMargins = caculateShrinkedMargins(client);
    const QMargins margins = effectiveMargins();
    setContentsMargins(margins);
    const QRect outer = client.marginsAdded(margins);
    panel->move(outer.topLeft());
    panel->setFixedSize(outer.size());
    update();
}

void ShadowWidgetContainer::moveClient(const QPoint &topLeft)
{
    const QMargins m = effectiveMargins();
    setClientGeometry(QRect(topLeft, size() - QSize(m.left() + m.right(), m.top() + m.bottom())), false);
}

bool ShadowWidgetContainer::refuseStart(const char *operation) const
{
    if (m_moving)
        qCWarning(lcKivFrames).noquote()
            << QStringLiteral("move started, %1 will be ignored!").arg(QLatin1String(operation));
    else if (m_resizing)
        qCWarning(lcKivFrames).noquote()
            << QStringLiteral("resize started, %1 will be ignored!").arg(QLatin1String(operation));
    return m_moving || m_resizing;
}

QPoint ShadowWidgetContainer::cursorPos() const
{
    return MoveScreenSource::current()->cursorPos();
}

void ShadowWidgetContainer::beginTracking()
{
    if (QWidget *panel = parentWidget()) {
        panel->grabMouse();
        panel->installEventFilter(this);
    }
}

void ShadowWidgetContainer::startMove(const QRect &bounds)
{
    if (refuseStart("startMove"))
        return;
    m_pressCursor = cursorPos();
    m_startGeometry = clientGeometry();
    m_moveBounds = bounds.isNull() ? clientArea() : bounds;
    m_moving = true;
    beginTracking();
}

void ShadowWidgetContainer::updateMove()
{
    const QRect moved = m_startGeometry.translated(cursorPos() - m_pressCursor);
    setClientGeometry(KivMoveGeometry::clampToScope(moved, m_moveBounds), false);
}

void ShadowWidgetContainer::startResize(Qt::Edges edges)
{
    if (refuseStart("startResize"))
        return;
    m_resizeEdges = edges;
    m_pressCursor = cursorPos();
    QRect s = clientGeometry();
    m_resizing = true;
    beginTracking();

    // Bring the start into the size limits, keeping the grabbed edge in place.
    const bool right = edges & Qt::RightEdge;
    if (s.width() < m_clientMinimumWidth) {
        if (right)
            s.setLeft(s.left() - (m_clientMinimumWidth - s.width()));
        else
            s.setWidth(m_clientMinimumWidth);
    } else if (s.width() > m_clientMaximumWidth) {
        if (right)
            s.setLeft(s.left() + (s.width() - m_clientMaximumWidth));
        else
            s.setWidth(m_clientMaximumWidth);
    }
    const bool bottom = edges & Qt::BottomEdge;
    if (s.height() < m_clientMinimumHeight) {
        if (bottom)
            s.setTop(s.top() - (m_clientMinimumHeight - s.height()));
        else
            s.setHeight(m_clientMinimumHeight);
    } else if (s.height() > m_clientMaximumHeight) {
        if (bottom)
            s.setTop(s.top() + (s.height() - m_clientMaximumHeight));
        else
            s.setHeight(m_clientMaximumHeight);
    }
    m_startGeometry = s;
}

void ShadowWidgetContainer::updateResize()
{
    const QPoint d = cursorPos() - m_pressCursor;
    const QRect a = clientArea();
    const QRect &s = m_startGeometry;
    QRect r = s;
    if (m_resizeEdges & Qt::LeftEdge) {
        r.setLeft(std::max(s.left() + d.x(), std::min(s.left(), a.left())));
        const int width = limited(r.width(), m_clientMinimumWidth, m_clientMaximumWidth);
        if (width != r.width()) {
            r.setWidth(width);
            r.moveRight(s.right());
        }
    }
    if (m_resizeEdges & Qt::TopEdge) {
        r.setTop(std::max(s.top() + d.y(), std::min(s.top(), a.top())));
        const int height = limited(r.height(), m_clientMinimumHeight, m_clientMaximumHeight);
        if (height != r.height()) {
            r.setHeight(height);
            r.moveBottom(s.bottom());
        }
    }
    if (m_resizeEdges & Qt::RightEdge) {
        r.setRight(std::min(r.right() + d.x(), std::max(s.right(), a.right())));
        r.setWidth(limited(r.width(), m_clientMinimumWidth, m_clientMaximumWidth));
    }
    if (m_resizeEdges & Qt::BottomEdge) {
        r.setBottom(std::min(r.bottom() + d.y(), std::max(s.bottom(), a.bottom())));
        r.setHeight(limited(r.height(), m_clientMinimumHeight, m_clientMaximumHeight));
    }
    setClientGeometry(r, false);
}

bool ShadowWidgetContainer::isMoving() const
{
    return m_moving;
}

bool ShadowWidgetContainer::isResizing() const
{
    return m_resizing;
}

bool ShadowWidgetContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (m_moving || m_resizing)) {
        if (event->type() == QEvent::MouseMove) {
            if (m_moving)
                updateMove();
            else
                updateResize();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            parentWidget()->releaseMouse();
            m_moving = false;
            m_resizing = false;
            parentWidget()->removeEventFilter(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShadowWidgetContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_shadowImagePath.isEmpty()) {
        const qreal ratio = PictureCache::ratioOf(painter);
        const QPixmap shadow = m_shadowImagePath.endsWith(QLatin1String(".svg"))
            ? PictureCache::svg(m_shadowImagePath, size(), ratio)
            : PictureCache::stretched(m_shadowImagePath, size(), ratio, Qt::SmoothTransformation);
        painter.drawPixmap(0, 0, shadow);
        return;
    }
    // The cut-back part of the shadow falls outside the widget.
    const QMargins border = m_shadowMargins + QMargins(m_borderExtra, m_borderExtra, m_borderExtra, m_borderExtra);
    const QRect target = rect().marginsAdded(m_shrinkedMargins);
    const QString key = QStringLiteral("shadow|%1|%2|%3,%4,%5,%6|%7,%8,%9,%10")
                            .arg(m_shadowPixmap.cacheKey())
                            .arg(m_wholePixmap)
                            .arg(border.left())
                            .arg(border.top())
                            .arg(border.right())
                            .arg(border.bottom())
                            .arg(target.left())
                            .arg(target.top())
                            .arg(target.right())
                            .arg(target.bottom());
    const QPixmap shadow
        = PictureCache::painted(key, size(), PictureCache::ratioOf(painter), [&](QPainter &picture, const QRect &area) {
              picture.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
              if (m_wholePixmap)
                  picture.drawPixmap(area, m_shadowPixmap);
              else
                  qDrawBorderPixmap(&picture, target, border, m_shadowPixmap);
              return true;
          });
    painter.drawPixmap(0, 0, shadow);
}

void ShadowWidgetContainer::setShadowPixmap(const QPixmap &pixmap, bool wholePixmap)
{
    m_shadowPixmap = pixmap;
    m_wholePixmap = wholePixmap;
    update();
}

void ShadowWidgetContainer::setShadowPixmap(const QString &path, bool wholePixmap)
{
    m_shadowImagePath = path;
    m_wholePixmap = wholePixmap;
    update();
}

void ShadowWidgetContainer::setClientMinimumSize(const QSize &size)
{
    m_clientMinimumWidth = size.width();
    m_clientMinimumHeight = size.height();
}

QSize ShadowWidgetContainer::clientMinimumSize() const
{
    return QSize(m_clientMinimumWidth, m_clientMinimumHeight);
}

void ShadowWidgetContainer::setClientMinimumWith(int width)
{
    m_clientMinimumWidth = width;
}

int ShadowWidgetContainer::clientMinimumWith() const
{
    return m_clientMinimumWidth;
}

void ShadowWidgetContainer::setClientMinimumHeight(int height)
{
    m_clientMinimumHeight = height;
}

int ShadowWidgetContainer::clientMinimumHeight() const
{
    return m_clientMinimumHeight;
}

void ShadowWidgetContainer::setClientMaximumSize(const QSize &size)
{
    m_clientMaximumWidth = size.width();
    m_clientMaximumHeight = size.height();
}

QSize ShadowWidgetContainer::clientMaximumSize() const
{
    return QSize(m_clientMaximumWidth, m_clientMaximumHeight);
}

void ShadowWidgetContainer::setClientMaximumWith(int width)
{
    m_clientMaximumWidth = width;
}

int ShadowWidgetContainer::clientMaximumWith() const
{
    return m_clientMaximumWidth;
}

void ShadowWidgetContainer::setClientMaximumHeight(int height)
{
    m_clientMaximumHeight = height;
}

int ShadowWidgetContainer::clientMaximumHeight() const
{
    return m_clientMaximumHeight;
}

KivMaskedWidget::KivMaskedWidget(QWidget *parent) : QWidget(parent) { }

KivMaskedWidget::~KivMaskedWidget() = default;

QRegion KivMaskedWidget::roundedMask(const QRect &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius, Qt::AbsoluteSize);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill);
}

bool KivMaskedWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setMask(roundedMask(rect(), kCornerRadius * devicePixelRatioF()));
    return QWidget::event(event);
}
