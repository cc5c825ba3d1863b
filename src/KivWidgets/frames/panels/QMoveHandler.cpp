/*
 * Lets a widget be dragged by handle widgets, on which the handler sits as an event filter. A left
 * press stores the pointer position and may pass the drag to the window system; otherwise moves
 * shift the widget by the pointer's distance from the last stored position until the release. A
 * valid move scope confines the widget, optionally followed by a check against the screens;
 * without one the widget only waits while the pointer is over a reserved screen area. Screen data
 * comes from a replaceable source, and the geometry rules are free functions without state.
 */
#include "QMoveHandler.h"
#include "KivLogging_p.h"
#include "QMoveHandler_p.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The indices follow the order of QGuiApplication::screens(), as does the list from screens(), so
// they can be used together. A screen that is not found gives -1.
class QtScreenSource : public MoveScreenSource
{
public:
    QVector<MoveScreen> screens() const override
    {
        QVector<MoveScreen> result;
        const QList<QScreen *> list = QGuiApplication::screens();
        for (const QScreen *screen : list)
            result.append({ screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio() });
        return result;
    }

    int primaryScreen() const override { return QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()); }

    int screenOf(const QWidget *widget) const override { return QGuiApplication::screens().indexOf(widget->screen()); }

    QPoint cursorPos() const override { return QCursor::pos(); }
};

std::shared_ptr<const MoveScreenSource> &installedSource()
{
    static std::shared_ptr<const MoveScreenSource> source;
    return source;
}

} // namespace

MoveScreenSource::~MoveScreenSource() = default;

// Creates the Qt source on first use, and again after a null source was set. The returned shared
// pointer keeps a source alive for its caller even if it is replaced meanwhile.
std::shared_ptr<const MoveScreenSource> MoveScreenSource::current()
{
    std::shared_ptr<const MoveScreenSource> &source = installedSource();
    if (!source)
        source = std::make_shared<QtScreenSource>();
    return source;
}

void MoveScreenSource::setCurrent(std::shared_ptr<const MoveScreenSource> source)
{
    installedSource() = std::move(source);
}

namespace KivMoveGeometry {

// Exact hits on any screen come before edge hits, so a point on a shared border goes to the screen
// that really contains it. The second pass widens each screen by one pixel at the right and
// bottom: a screen with columns 0 to 1919 then also takes x = 1920.
int screenIndexAt(const QVector<MoveScreen> &screens, const QPoint &pos)
{
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.contains(pos))
            return i;
    }
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.adjusted(0, 0, 1, 1).contains(pos))
            return i;
    }
    return -1;
}

MoveScreen screenFor(const QVector<MoveScreen> &screens, int primary, const QPoint &pos)
{
    int index = screenIndexAt(screens, pos);
    if (index < 0 || index >= screens.size())
        index = primary;
    if (index < 0 || index >= screens.size())
        return MoveScreen();
    return screens.at(index);
}

bool isInReservedArea(const MoveScreen &screen, const QPoint &pos)
{
    return (QRegion(screen.geometry) - QRegion(screen.availableGeometry)).contains(pos);
}

// Moves the rectangle without resizing it. Right and bottom are applied last, so one larger than
// the scope ends flush there: 120 wide in columns 0 to 99, it lands at -20 to 99.
QRect clampToScope(QRect rect, const QRect &scope)
{
    if (rect.left() < scope.left())
        rect.moveLeft(scope.left());
    if (rect.top() < scope.top())
        rect.moveTop(scope.top());
    if (rect.right() > scope.right())
        rect.moveRight(scope.right());
    if (rect.bottom() > scope.bottom())
        rect.moveBottom(scope.bottom());
    return rect;
}

// Returns the part of rect beyond own: null if there is none, the whole rect if the two do not
// overlap. When several edges are crossed, the last matching test wins. With own covering columns
// 0 to 1919, a rect at x = 1900 of width 100 gives a strip at 1920 of width 80.
QRect overflowStrip(const QRect &rect, const QRect &own)
{
    if (own.contains(rect))
        return QRect();
    const QRect inside = rect & own;
    if (inside.isEmpty())
        return rect;
    QRect strip;
    if (rect.left() < inside.left())
        strip = QRect(rect.left(), rect.top(), inside.left() - rect.left(), rect.height());
    if (rect.top() < inside.top())
        strip = QRect(rect.left(), rect.top(), rect.width(), inside.top() - rect.top());
    if (rect.right() > inside.right())
        strip = QRect(inside.right() + 1, rect.top(), rect.right() - inside.right(), rect.height());
    if (rect.bottom() > inside.bottom())
        strip = QRect(rect.left(), inside.bottom() + 1, rect.width(), rect.bottom() - inside.bottom());
    return strip;
}

QRect keepOnScreen(const QRect &rect, const QRect &own, const QVector<MoveScreen> &screens)
{
    const QRect strip = overflowStrip(rect, own);
    if (strip.isNull())
        return rect;
    // A rect may straddle the edge only if one other screen holds the whole strip, which allows
    // dragging across to a neighbour. A strip split between two neighbours does not count, and the
    // rect is pushed back.
    for (const MoveScreen &screen : screens) {
        if (screen.geometry != own && screen.geometry.contains(strip))
            return rect;
    }
    QRect moved = rect;
    if (moved.left() < own.left())
        moved.moveLeft(own.left());
    if (moved.top() < own.top())
        moved.moveTop(own.top());
    if (moved.bottom() > own.bottom())
        moved.moveBottom(own.bottom());
    if (moved.right() > own.right())
        moved.moveRight(own.right());
    return moved;
}

} // namespace KivMoveGeometry

// The widget becomes the parent, so it deletes the handler along with itself.
QMoveHandler::QMoveHandler(QWidget *widget, QWidget *handle, bool systemMove)
    : QObject(widget), m_widget(widget), m_systemMove(systemMove)
{
    installOn(handle);
}

QMoveHandler::QMoveHandler(QWidget *widget, const QList<QWidget *> &handles, bool systemMove)
    : QObject(widget), m_widget(widget), m_systemMove(systemMove)
{
    for (QWidget *handle : handles)
        installOn(handle);
}

QMoveHandler::~QMoveHandler() = default;

void QMoveHandler::installOn(QWidget *handle)
{
    if (handle)
        handle->installEventFilter(this);
}

void QMoveHandler::setMoveScope(const QRect &scope)
{
    const QMargins margins = m_widget ? m_widget->contentsMargins() : QMargins();
    // The scope grows by the contents margins, so the visible content can reach its edge while the
    // margins stick out. Margins of 10 turn (0, 0, 100, 100) into (-10, -10, 120, 120). They are
    // read only here, and later changes need a new call.
    m_moveScope = scope.adjusted(-margins.left(), -margins.top(), margins.right(), margins.bottom());
}

QRect QMoveHandler::moveScope() const
{
    return m_moveScope;
}

void QMoveHandler::setMoveFilterWidgets(const QList<QWidget *> &widgets)
{
    m_filterWidgets.clear();
    for (QWidget *widget : widgets)
        m_filterWidgets.append(widget);
}

void QMoveHandler::setCheckLayout(bool check)
{
    m_checkLayout = check;
}

// Covers only drags done by hand, from the first move until the left button is released; a move
// run by the window system is not reported.
bool QMoveHandler::isMoving() const
{
    return m_moving;
}

bool QMoveHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_widget)
        return QObject::eventFilter(watched, event);
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton && watched->isWidgetType())
            onLeftPress(static_cast<QWidget *>(watched), mouse->pos(), mouse->globalPos());
        break;
    case QEvent::MouseMove:
        if (m_pressed)
            onMove(mouse->globalPos());
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) {
            m_moving = false;
            m_pressed = false;
            m_platformMoves = false;
            m_widget->update();
        }
        break;
    default:
        break;
    }
    // Mouse events are only observed, not consumed, so the handle still reacts to its own clicks.
    return QObject::eventFilter(watched, event);
}

void QMoveHandler::onLeftPress(QWidget *handle, const QPoint &localPos, const QPoint &globalPos)
{
    // Presses on the handle's contents margins or on a filter widget start no drag.
    if (!handle->contentsRect().contains(localPos) || isOnFilterWidget(globalPos))
        return;
    m_lastPos = globalPos;
    m_pressed = true;
    m_platformMoves = false;
    // Where the window system cannot move the window, it is moved by hand.
    if (m_widget->isWindow() && m_systemMove) {
        // The handle is null until a native window exists, and then too the move is done by hand.
        if (QWindow *window = m_widget->window()->windowHandle())
            m_platformMoves = window->startSystemMove();
    }
}

bool QMoveHandler::isOnFilterWidget(const QPoint &globalPos) const
{
    for (const QPointer<QWidget> &widget : m_filterWidgets) {
        if (widget && widget->rect().contains(widget->mapFromGlobal(globalPos)))
            return true;
    }
    return false;
}

void QMoveHandler::onMove(const QPoint &globalPos)
{
    if (m_platformMoves)
        return;
    m_moving = true;
    if (m_moveScope.isValid())
        moveWithinScope(globalPos);
    else
        moveOffReservedArea(globalPos);
}

void QMoveHandler::moveWithinScope(const QPoint &globalPos)
{
    // The scope is compared with geometry(), so the pointer is brought into the same parent
    // coordinates.
    const QPoint inParent = m_widget->mapToParent(m_widget->mapFromGlobal(globalPos));
    if (!m_moveScope.contains(inParent)) {
        // Leaving the scope ends the drag until the next press.
        m_pressed = false;
        return;
    }
    QRect rect = KivMoveGeometry::clampToScope(m_widget->geometry().translated(globalPos - m_lastPos), m_moveScope);
    if (m_checkLayout)
        rect = checkedLayout(rect);
    m_widget->setGeometry(rect);
    // Stored even when the clamp swallowed part of the step, so the widget leaves the edge as soon
    // as the pointer turns back.
    m_lastPos = globalPos;
}

void QMoveHandler::moveOffReservedArea(const QPoint &globalPos)
{
    const std::shared_ptr<const MoveScreenSource> source = MoveScreenSource::current();
    const MoveScreen screen = KivMoveGeometry::screenFor(source->screens(), source->primaryScreen(), globalPos);
    // Over the task bar the widget waits and catches up once the pointer is back.
    if (KivMoveGeometry::isInReservedArea(screen, globalPos))
        return;
    m_widget->move(m_widget->pos() + globalPos - m_lastPos);
    m_lastPos = globalPos;
}

QRect QMoveHandler::checkedLayout(const QRect &rect) const
{
    const std::shared_ptr<const MoveScreenSource> source = MoveScreenSource::current();
    const QVector<MoveScreen> screens = source->screens();
    // The scale only goes into the log lines below.
    const qreal scale
        = KivMoveGeometry::screenFor(screens, source->primaryScreen(), source->cursorPos()).devicePixelRatio;
    const int own = source->screenOf(m_widget);
    // Without a valid screen index there is nothing to check against, and the rect stays as it is.
    if (own < 0 || own >= screens.size())
        return rect;
    const QRect ownGeometry = screens.at(own).geometry;
    // Widget and screen geometry share Qt's device-independent pixels, so the
    // check needs no conversion whatever the screens' scale factors.
    qCInfo(lcKivFrames) << "[QMoveHandler] layout screen=" << ownGeometry << "rect=" << rect << "scale=" << scale;
    qCInfo(lcKivFrames) << "[QMoveHandler] layout screen=" << ownGeometry << "scaled=" << rect
                        << "intersected=" << (rect & ownGeometry) << "scale=" << scale;
    return KivMoveGeometry::keepOnScreen(rect, ownGeometry, screens);
}
