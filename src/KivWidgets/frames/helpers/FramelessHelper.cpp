#include "FramelessHelper.h"
#include "FramelessHelper_p.h"
#include "KivLogging_p.h"

#include "frames/panels/QMoveHandler_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace KivFrameless {

CursorEdgeState hitEdges(
    const QPoint &pos, const QRect &frame, const QMargins &bands, bool ignoreLeft, bool ignoreRight)
{
    const int x = pos.x();
    const int y = pos.y();
    const int fx = frame.x();
    const int fy = frame.y();
    const int w = frame.width();
    const int h = frame.height();
    CursorEdgeState s;
    s.left = fx <= x && x <= fx + bands.left();
    s.right = fx + w - bands.right() <= x && x <= fx + w;
    s.top = fy <= y && y <= fy + bands.top();
    s.bottom = fy + h - bands.bottom() <= y && y <= fy + h;
    s.topLeft = s.top && s.left;
    s.bottomLeft = s.bottom && s.left;
    s.topRight = s.top && s.right;
    s.bottomRight = s.bottom && s.right;
    s.onEdges = (s.left && !ignoreLeft) || (s.right && !ignoreRight) || s.top || s.bottom;
    return s;
}

QRect frameRect(const QRect &geometry, const QMargins &subtract)
{
    return geometry.adjusted(subtract.left(), subtract.top(), -subtract.right(), -subtract.bottom());
}

bool inMovableArea(const QPoint &local, const QSize &size, const QMargins &movable)
{
    const int x = local.x();
    const int y = local.y();
    const int w = size.width();
    const int h = size.height();
    return (movable.top() > 0 && 0 < y && y < movable.top())
        || (movable.bottom() > 0 && h - movable.bottom() < y && y < h)
        || (movable.left() > 0 && 0 < x && x < movable.left())
        || (movable.right() > 0 && w - movable.right() < x && x < w);
}

std::optional<Qt::CursorShape> hoverCursor(const CursorEdgeState &edges, bool leftEnabled, bool rightEnabled)
{
    if ((edges.topLeft && leftEnabled) || edges.bottomRight)
        return Qt::SizeFDiagCursor;
    if ((edges.topRight && rightEnabled) || edges.bottomLeft)
        return Qt::SizeBDiagCursor;
    if ((edges.left && leftEnabled) || (edges.right && rightEnabled))
        return Qt::SizeHorCursor;
    if (edges.top || edges.bottom)
        return Qt::SizeVerCursor;
    return std::nullopt;
}

QSize cappedMaximum(const QSize &maximum, const QSize &screen)
{
    return maximum.boundedTo(screen);
}

QSize ratioMinimum(QSize minimum, int widthRatio, int heightRatio)
{
    const int w = minimum.width();
    const int h = minimum.height();
    if (w * heightRatio == h * widthRatio)
        return minimum;
    if (h * widthRatio < w * heightRatio)
        minimum.setHeight(int(double(w) / widthRatio * heightRatio));
    else
        minimum.setWidth(int(double(h) / heightRatio * widthRatio));
    return minimum;
}

QSize ratioMaximum(QSize maximum, int widthRatio, int heightRatio)
{
    const int w = maximum.width();
    const int h = maximum.height();
    if (w * heightRatio == h * widthRatio)
        return maximum;
    if (h * widthRatio < w * heightRatio)
        maximum.setWidth(int(double(h) / heightRatio * widthRatio));
    else
        maximum.setHeight(int(double(w) / widthRatio * heightRatio));
    return maximum;
}

namespace {

// Inclusive edges of the rectangle being resized; the minimum wins over the
// maximum on every edge.
struct Edges {
    int l, t, r, b;
    QSize min, max;

    void leftTo(int x) { l = std::min(std::max(x, r - max.width() + 1), r - min.width() + 1); }
    void rightTo(int x) { r = std::max(std::min(x, l + max.width() - 1), l + min.width() - 1); }
    void topTo(int y) { t = std::min(std::max(y, b - max.height() + 1), b - min.height() + 1); }
    void bottomTo(int y) { b = std::max(std::min(y, t + max.height() - 1), t + min.height() - 1); }
};

} // namespace

QRect resizedRect(const QRect &start, const QPoint &pos, const CursorEdgeState &press, const ResizeLimits &limits)
{
    Edges e { start.left(), start.top(), start.right(), start.bottom(), limits.minimum, limits.maximum };
    const int x = pos.x();
    const int y = pos.y();
    const int rw = limits.widthRatio;
    const int rh = limits.heightRatio;

    if (rw == 0 || rh == 0) {
        // A disabled side stays put: its corner resizes through the other band
        // only, as the hover cursor shows.
        const bool left = press.left && limits.leftEnabled;
        const bool right = press.right && limits.rightEnabled;
        if (left && press.top) {
            e.leftTo(x);
            e.topTo(y);
        } else if (left && press.bottom) {
            e.leftTo(x);
            e.bottomTo(y);
        } else if (right && press.top) {
            e.rightTo(x);
            e.topTo(y);
        } else if (right && press.bottom) {
            e.rightTo(x);
            e.bottomTo(y);
        } else if (left) {
            e.leftTo(x);
        } else if (right) {
            e.rightTo(x);
        } else if (press.top) {
            e.topTo(y);
        } else if (press.bottom) {
            e.bottomTo(y);
        }
        return QRect(QPoint(e.l, e.t), QPoint(e.r, e.b));
    }

    e.min = ratioMinimum(e.min, rw, rh);
    e.max = ratioMaximum(e.max, rw, rh);
    const auto widthFor = [&] { return double(e.b - e.t + 1) * rw / rh; };
    const auto heightFor = [&] { return double(e.r - e.l + 1) * rh / rw; };
    if (press.topLeft) {
        e.topTo(y);
        e.l = int(e.r - widthFor() + 1);
    } else if (press.bottomLeft || (press.left && limits.leftEnabled)) {
        e.leftTo(x);
        e.b = int(e.t + heightFor() - 1);
    } else if ((press.topRight && limits.rightEnabled) || press.top) {
        e.topTo(y);
        e.r = int(e.l + widthFor() - 1);
    } else if (press.bottomRight || (press.right && limits.rightEnabled)) {
        e.rightTo(x);
        e.b = int(e.t + heightFor() - 1);
    } else if (press.bottom) {
        e.bottomTo(y);
        e.r = int(e.l + widthFor() - 1);
    }
    return QRect(QPoint(e.l, e.t), QPoint(e.r, e.b));
}

NativeAction nativeAction(uint message, bool leftClicked, uint windowPosFlags)
{
    switch (message) {
    case MouseReleaseNativeFilter::kLeftButtonDown:
        return NativeAction::LeftDown;
    case MouseReleaseNativeFilter::kLeftButtonUp:
        return NativeAction::LeftUp;
    case MouseReleaseNativeFilter::kWindowPosChanging:
        if (leftClicked && windowPosFlags == MouseReleaseNativeFilter::kNoSizeNoMove)
            return NativeAction::PostRelease;
        return NativeAction::None;
    default:
        return NativeAction::None;
    }
}

} // namespace KivFrameless

namespace {

const char kFilterProperty[] = "_kiv_mouseEventFilter";
const char kLeftClickedProperty[] = "_kiv_leftMouseClicked";

QRect desktopGeometry()
{
    QRect desktop;
    const QVector<MoveScreen> screens = MoveScreenSource::current()->screens();
    for (const MoveScreen &screen : screens)
        desktop |= screen.geometry;
    return desktop;
}

} // namespace

WidgetData::WidgetData(FramelessOptions *options, QWidget *widget)
    : m_options(options), m_widget(widget), m_windowFlags(widget->windowFlags())
{
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_Hover, true);
    updateRubberBand();
}

WidgetData::~WidgetData()
{
    if (m_widget) {
        m_widget->setMouseTracking(false);
        m_widget->setAttribute(Qt::WA_Hover, false);
        // Re-applying unchanged flags would hide a shown window for nothing.
        if (m_widget->windowFlags() != m_windowFlags)
            m_widget->setWindowFlags(m_windowFlags);
    }
    delete m_rubberBand;
}

void WidgetData::updateRubberBand()
{
    if (!m_options->has(FramelessOptions::RubberBandOnResize) && !m_options->has(FramelessOptions::RubberBandOnMove)) {
        delete m_rubberBand;
        m_rubberBand = nullptr;
        return;
    }
    if (!m_rubberBand) {
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle);
        m_rubberBand->installEventFilter(this);
    }
}

bool WidgetData::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_rubberBand && event->type() == QEvent::MouseButtonPress)
        m_rubberBand->hide();
    return QObject::eventFilter(watched, event);
}

void WidgetData::handleEvent(QEvent *event)
{
    if (!m_widget)
        return;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            handlePress(mouse);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            endPress();
        break;
    case QEvent::MouseButtonDblClick:
        if (m_options->has(FramelessOptions::Maximizable)
            && m_options->dblClickRegion.contains(static_cast<QMouseEvent *>(event)->pos()))
            emit mouseDblClick();
        break;
    case QEvent::MouseMove:
        handleMove(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Leave:
        if (!m_leftButtonPressed) {
            m_widget->unsetCursor();
            m_cursorShapeChanged = false;
        }
        break;
    case QEvent::HoverMove:
        if (!m_leftButtonPressed && m_options->has(FramelessOptions::Resizable))
            updateCursor(m_widget->mapToGlobal(static_cast<QHoverEvent *>(event)->pos()));
        break;
    default:
        break;
    }
}

QPoint WidgetData::parentOffset() const
{
    return m_widget->mapToGlobal(QPoint(0, 0)) - m_widget->geometry().topLeft();
}

void WidgetData::setGlobalGeometry(const QRect &rect)
{
    m_widget->setGeometry(rect.translated(-parentOffset()));
}

void WidgetData::handlePress(QMouseEvent *event)
{
    // Global, so that a registered child widget works like a window.
    const QRect geometry = m_widget->geometry().translated(parentOffset());
    m_leftButtonPressed = true;
    m_manualMove = false;
    m_inMovableArea = KivFrameless::inMovableArea(event->pos(), geometry.size(), m_options->movableArea);
    m_pressEdges
        = KivFrameless::hitEdges(event->globalPos(), KivFrameless::frameRect(geometry, m_options->subtractArea),
            m_options->resizableArea, !m_options->leftEdgeEnabled, !m_options->rightEdgeEnabled);
    m_dragOffset = event->globalPos() - geometry.topLeft();

    if (!m_pressEdges.onEdges) {
        if (!m_inMovableArea)
            return;
        if (m_options->has(FramelessOptions::RubberBandOnMove) && m_rubberBand) {
            m_rubberBand->setGeometry(geometry);
            m_rubberBand->show();
        } else if (m_options->has(FramelessOptions::Movable)) {
            QWindow *window = m_widget->window()->windowHandle();
            m_manualMove = !window || !window->startSystemMove();
        }
        return;
    }
    if (m_options->has(FramelessOptions::RubberBandOnResize) && m_rubberBand) {
        m_rubberBand->setGeometry(geometry);
        m_rubberBand->show();
    }
}

void WidgetData::handleMove(QMouseEvent *event)
{
    const bool resizable = m_options->has(FramelessOptions::Resizable);
    if (!m_leftButtonPressed) {
        if (resizable)
            updateCursor(event->globalPos());
        return;
    }
    if (resizable && m_pressEdges.onEdges) {
        resizeTo(event->globalPos());
        return;
    }
    if (m_inMovableArea && !m_pressEdges.onEdges
        && (m_manualMove || (m_options->has(FramelessOptions::RubberBandOnMove) && m_rubberBand)))
        moveTo(event->globalPos());
}

void WidgetData::updateCursor(const QPoint &globalPos)
{
    if (m_widget->isFullScreen() || m_widget->isMaximized()) {
        if (m_cursorShapeChanged)
            m_widget->unsetCursor();
        return;
    }
    const QRect geometry = m_widget->geometry().translated(parentOffset());
    m_hoverEdges = KivFrameless::hitEdges(
        globalPos, KivFrameless::frameRect(geometry, m_options->subtractArea), m_options->resizableArea, false, false);
    const std::optional<Qt::CursorShape> shape
        = KivFrameless::hoverCursor(m_hoverEdges, m_options->leftEdgeEnabled, m_options->rightEdgeEnabled);
    if (shape) {
        m_widget->setCursor(*shape);
        m_cursorShapeChanged = true;
    } else if (m_cursorShapeChanged) {
        m_widget->unsetCursor();
        m_cursorShapeChanged = false;
    }
}

QSize WidgetData::screenSize() const
{
    const std::shared_ptr<const MoveScreenSource> source = MoveScreenSource::current();
    const QVector<MoveScreen> screens = source->screens();
    if (m_useScreenGeometry) {
        const QPoint centre = m_widget->mapToGlobal(m_widget->rect().center());
        for (const MoveScreen &screen : screens) {
            if (screen.geometry.contains(centre))
                return screen.geometry.size();
        }
    }
    int index = source->screenOf(m_widget);
    if (index < 0 || index >= screens.size())
        index = source->primaryScreen();
    if (index < 0 || index >= screens.size())
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screens.at(index).availableGeometry.size();
}

void WidgetData::resizeTo(const QPoint &globalPos)
{
    const bool band = m_options->has(FramelessOptions::RubberBandOnResize) && m_rubberBand;
    const QRect start = band ? m_rubberBand->geometry() : m_widget->geometry().translated(parentOffset());
    KivFrameless::ResizeLimits limits;
    limits.minimum = m_widget->minimumSize();
    limits.maximum = KivFrameless::cappedMaximum(m_widget->maximumSize(), screenSize());
    limits.widthRatio = m_options->widthRatio;
    limits.heightRatio = m_options->heightRatio;
    limits.leftEnabled = m_options->leftEdgeEnabled;
    limits.rightEnabled = m_options->rightEdgeEnabled;
    const QRect next = KivFrameless::resizedRect(start, globalPos, m_pressEdges, limits);
    if (m_options->moveScopeEnabled && !m_options->moveScope.contains(next, false))
        return;
    if (band)
        m_rubberBand->setGeometry(next);
    else
        setGlobalGeometry(next);
}

void WidgetData::moveTo(const QPoint &globalPos)
{
    const QPoint target = globalPos - m_dragOffset;
    if (m_options->has(FramelessOptions::RubberBandOnMove) && m_rubberBand)
        m_rubberBand->move(target);
    else if (m_options->moveOutOfScreen)
        m_widget->move(target - parentOffset());
    else
        m_widget->move(KivMoveGeometry::clampToScope(QRect(target, m_widget->size()), desktopGeometry()).topLeft()
            - parentOffset());
}

void WidgetData::interrupt(bool onlyResizing)
{
    if (onlyResizing && !(m_options->has(FramelessOptions::Resizable) && m_pressEdges.onEdges))
        return;
    endPress();
}

void WidgetData::endPress()
{
    if (m_rubberBand && m_rubberBand->isVisible()) {
        m_rubberBand->hide();
        if (m_widget)
            setGlobalGeometry(m_rubberBand->geometry());
    }
    if (m_options->has(FramelessOptions::Resizable) && m_pressEdges.onEdges)
        emit signalResizeFinished();
    m_leftButtonPressed = false;
    m_inMovableArea = false;
    m_manualMove = false;
    m_pressEdges.reset();
}

MouseReleaseNativeFilter::~MouseReleaseNativeFilter() = default;

bool MouseReleaseNativeFilter::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    // Only Windows reports the no-move position change of an aborted system
    // move; the X11 events that reach here carry nothing of the kind.
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}

void MouseReleaseNativeFilter::ensureInstalled()
{
    static bool installed = false;
    static MouseReleaseNativeFilter filter;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

QWindow *MouseReleaseNativeFilter::targetWindow(WId id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->handle() && window->winId() == id)
            return window->property(kFilterProperty).toBool() ? window : nullptr;
    }
    return nullptr;
}

void MouseReleaseNativeFilter::handleMessage(QWindow *window, uint message, uint windowPosFlags)
{
    if (!window || !window->property(kFilterProperty).toBool())
        return;
    const bool leftClicked = window->property(kLeftClickedProperty).toBool();
    switch (KivFrameless::nativeAction(message, leftClicked, windowPosFlags)) {
    case KivFrameless::NativeAction::LeftDown:
        window->setProperty(kLeftClickedProperty, true);
        break;
    case KivFrameless::NativeAction::LeftUp:
        window->setProperty(kLeftClickedProperty, false);
        break;
    case KivFrameless::NativeAction::PostRelease: {
        qCInfo(lcKivFrames) << "not move";
        window->setProperty(kLeftClickedProperty, false);
        const QPoint pos = QCursor::pos();
        QCoreApplication::postEvent(
            window, new QMouseEvent(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        break;
    }
    case KivFrameless::NativeAction::None:
        break;
    }
}

FramelessHelper::FramelessHelper(QObject *parent) : QObject(parent), d(new FramelessOptions) { }

FramelessHelper::~FramelessHelper()
{
    const QList<WidgetData *> records = d->widgets.values();
    d->widgets.clear();
    qDeleteAll(records);
    delete d;
}

void FramelessHelper::activateOn(QWidget *widget, bool useScreenGeometry)
{
    if (!widget || d->widgets.contains(widget))
        return;
    auto *record = new WidgetData(d, widget);
    record->setUseScreenGeometry(useScreenGeometry);
    connect(record, &WidgetData::signalResizeFinished, this, &FramelessHelper::signalResizeFinished);
    d->widgets.insert(widget, record);
    widget->installEventFilter(this);
    // A destroyed widget must not leave a record behind that points at it.
    connect(widget, &QObject::destroyed, this, [this, widget] { delete d->widgets.take(widget); });

    if (QWindow *window = widget->window()->windowHandle()) {
        window->setProperty(kFilterProperty, true);
        window->setProperty(kLeftClickedProperty, false);
    }
    MouseReleaseNativeFilter::ensureInstalled();
}

void FramelessHelper::removeFrom(QWidget *widget)
{
    WidgetData *record = d->widgets.take(widget);
    if (!record)
        return;
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, nullptr);
    delete record;
}

void FramelessHelper::setWidgetMovable(bool movable)
{
    d->set(FramelessOptions::Movable, movable);
}

bool FramelessHelper::widgetMovable() const
{
    return d->has(FramelessOptions::Movable);
}

void FramelessHelper::setWidgetResizable(bool resizable)
{
    d->set(FramelessOptions::Resizable, resizable);
}

bool FramelessHelper::widgetResizable() const
{
    return d->has(FramelessOptions::Resizable);
}

void FramelessHelper::setRubberBandOnResize(bool enable)
{
    d->set(FramelessOptions::RubberBandOnResize, enable);
    updateRubberBands();
}

bool FramelessHelper::rubberBandOnResisze() const
{
    return d->has(FramelessOptions::RubberBandOnResize);
}

void FramelessHelper::setRubberBandOnMove(bool enable)
{
    d->set(FramelessOptions::RubberBandOnMove, enable);
    updateRubberBands();
}

bool FramelessHelper::rubberBandOnMove() const
{
    return d->has(FramelessOptions::RubberBandOnMove);
}

void FramelessHelper::setWidgetMaximizable(bool maximizable)
{
    d->set(FramelessOptions::Maximizable, maximizable);
}

bool FramelessHelper::widgetMaximizable() const
{
    return d->has(FramelessOptions::Maximizable);
}

void FramelessHelper::setResizableArea(const QMargins &area)
{
    d->resizableArea = area;
}

QMargins FramelessHelper::resizableArea() const
{
    return d->resizableArea;
}

void FramelessHelper::setMovableArea(const QMargins &area)
{
    d->movableArea = area;
}

QMargins FramelessHelper::movableArea() const
{
    return d->movableArea;
}

void FramelessHelper::setSubtractArea(const QMargins &area)
{
    d->subtractArea = area;
}

void FramelessHelper::setTopTitle(bool enable, int height)
{
    Q_UNUSED(enable)
    d->movableArea.setTop(height);
}

void FramelessHelper::setRegionDblClick(const QRegion &region)
{
    d->dblClickRegion = region;
}

void FramelessHelper::setDblClickAction(QObject *widget, const char *member)
{
    WidgetData *record = d->widgets.value(qobject_cast<QWidget *>(widget));
    if (record && member)
        connect(record, SIGNAL(mouseDblClick()), widget, member);
}

void FramelessHelper::enableMoveOutofScreen(bool enable)
{
    d->moveOutOfScreen = enable;
}

void FramelessHelper::interruptMoveResize(bool onlyResizing)
{
    for (WidgetData *record : qAsConst(d->widgets))
        record->interrupt(onlyResizing);
}

void FramelessHelper::setWidthHeightRatio(int width, int height)
{
    d->widthRatio = width;
    d->heightRatio = height;
}

void FramelessHelper::disableLeftMove()
{
    d->leftEdgeEnabled = false;
}

void FramelessHelper::disableRightMove()
{
    d->rightEdgeEnabled = false;
}

void FramelessHelper::setMoveScope(const QRect &scope)
{
    d->moveScope = scope;
    d->moveScopeEnabled = true;
}

void FramelessHelper::setMoveScopeEnable(bool enable)
{
    d->moveScopeEnabled = enable;
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        if (watched->isWidgetType()) {
            if (WidgetData *record = d->widgets.value(static_cast<QWidget *>(watched)))
                record->handleEvent(event);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FramelessHelper::updateRubberBands()
{
    for (WidgetData *record : qAsConst(d->widgets))
        record->updateRubberBand();
}
