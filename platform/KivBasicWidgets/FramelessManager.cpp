/*
 * Lets windows without a native frame be moved, resized and maximised with the mouse. The public
 * functions set flags and options, then find or create a helper object as a child of the widget or
 * window, so a repeated call updates the helper instead of stacking filters. A widget gets a
 * binding that puts a controller on its current native window and on a later replacement; a bare
 * QWindow gets the controller directly. The controller filters mouse events and consults the
 * stateless geometry functions. The moc output is included at the end because QObject classes are
 * declared here.
 */
#include "FramelessManager.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

namespace FramelessGeometry {

// Positions outside the window are rejected before either test runs. firstPointTest, when set,
// decides alone, secondPointTest comes next, and the height counts only when neither is set. With
// titleHeight 32, rows 0 to 31 are title and row 32 is not.
bool isInTitleArea(const QPoint &pos, const QSize &windowSize, const FramelessManager::Options &options)
{
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= windowSize.width() || pos.y() >= windowSize.height())
        return false;
    if (options.firstPointTest)
        return options.firstPointTest(pos);
    if (options.secondPointTest)
        return options.secondPointTest(pos);
    return pos.y() < options.titleHeight;
}

// A corner yields two edges, but left excludes right and top excludes bottom. In an 800 by 600
// window with border 5, (2, 597) gives left and bottom, and (795, 300) gives right alone. Where
// the borders overlap in a tiny window, left and top win.
Qt::Edges edgesAt(const QPoint &pos, const QSize &windowSize, int border)
{
    Qt::Edges edges;
    if (border <= 0 || pos.x() < 0 || pos.y() < 0 || pos.x() >= windowSize.width()
        || pos.y() >= windowSize.height())
        return edges;
    if (pos.x() < border)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= windowSize.width() - border)
        edges |= Qt::RightEdge;
    if (pos.y() < border)
        edges |= Qt::TopEdge;
    else if (pos.y() >= windowSize.height() - border)
        edges |= Qt::BottomEdge;
    return edges;
}

// Works from the geometry at the press and the total movement, so clamping in one step does not
// carry into the next. The edge opposite the dragged one stays put. QRect's right is left + width
// - 1, hence the ones: with left 100, width 200 and minimum 150, the left edge stops at 299 - 150
// + 1 = 150, which leaves a width of 150.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta, const QSize &minimum)
{
    QRect r = start;
    const int minW = qMax(1, minimum.width());
    const int minH = qMax(1, minimum.height());
    if (edges & Qt::LeftEdge)
        r.setLeft(qMin(start.left() + delta.x(), start.right() - minW + 1));
    if (edges & Qt::RightEdge)
        r.setRight(qMax(start.right() + delta.x(), start.left() + minW - 1));
    if (edges & Qt::TopEdge)
        r.setTop(qMin(start.top() + delta.y(), start.bottom() - minH + 1));
    if (edges & Qt::BottomEdge)
        r.setBottom(qMax(start.bottom() + delta.y(), start.top() + minH - 1));
    return r;
}

Qt::CursorShape cursorForEdges(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right share SizeFDiagCursor, and the other two corners share
        // SizeBDiagCursor.
        const bool mainDiagonal = (edges & Qt::LeftEdge) ? bool(edges & Qt::TopEdge) : bool(edges & Qt::BottomEdge);
        return mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace FramelessGeometry

namespace KivFramelessPrivate {

// Gives null for a QWindow that belongs to no top-level widget, so callers need a path that works
// on the window alone.
QWidget *widgetOfWindow(QWindow *window)
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

// A press on a control belongs to the control, not to the window move.
bool isInteractiveAt(QWindow *window, const QPoint &pos)
{
    QWidget *top = widgetOfWindow(window);
    if (!top)
        return false;
    // childAt gives the innermost child, which may be only part of a control, such as the viewport
    // of a text edit. Its ancestors are therefore checked up to the window. Labels and plain
    // containers do not match, so the window can be dragged by them.
    for (QWidget *w = top->childAt(pos); w && w != top; w = w->parentWidget()) {
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
            || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w))
            return true;
    }
    return false;
}

// Watches one native window and moves or resizes it on drags.
class FramelessController : public QObject
{
    Q_OBJECT
public:
    FramelessController(QWindow *window, const FramelessManager::Options &options)
        : QObject(window)
        , m_window(window)
        , m_options(options)
    {
        window->installEventFilter(this);
    }

    void setOptions(const FramelessManager::Options &options) { m_options = options; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return onPress(static_cast<QMouseEvent *>(event));
        case QEvent::MouseMove:
            return onMove(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonDblClick:
            return onDoubleClick(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            // The release still reaches the widgets: they end their implicit mouse grab with it.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_mode = Mode::None;
            return false;
        default:
            return false;
        }
    }

private:
    // PendingMove is a press on the title that has not travelled far enough yet. Move and Resize
    // are carried out in onMove when the platform declines to do the job itself.
    enum class Mode { None, PendingMove, Move, Resize };

    bool onPress(QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton)
            return false;
        const QPoint pos = e->pos();
        const QSize size = m_window->size();
        // Edges are looked at before the title, so the top border of a resizable window resizes
        // although it also lies in the title area. Without options.second there are no edges and
        // the title test decides.
        const Qt::Edges edges = m_options.second
            ? FramelessGeometry::edgesAt(pos, size, FramelessManager::kResizeBorder)
            : Qt::Edges();
        if (edges) {
            // Once the system resize has started, the press is consumed and no drag state is
            // needed here. If the platform declines, the state set below lets onMove do the
            // resizing.
            if (m_window->startSystemResize(edges))
                return true;
            m_mode = Mode::Resize;
            m_edges = edges;
        } else if (FramelessGeometry::isInTitleArea(pos, size, m_options) && !isInteractiveAt(m_window, pos)) {
            // The system move starts once the pointer moves: started at the
            // press, the window manager's grab swallows a double click.
            m_mode = Mode::PendingMove;
        } else {
            return false;
        }
        // onMove measures from these. Global coordinates are needed because positions relative to
        // the window shift while the window moves.
        m_pressGlobal = e->globalPos();
        m_startGeometry = m_window->geometry();
        return false;
    }

    // As on a system caption: a double click on the title of a resizable
    // window maximises it or restores it.
    bool onDoubleClick(QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton || !m_options.second
            || !FramelessGeometry::isInTitleArea(e->pos(), m_window->size(), m_options)
            || isInteractiveAt(m_window, e->pos()))
            return false;
        m_mode = Mode::None;
        toggleMaximized();
        return true;
    }

    // The widget's own state change tells it at once (its maximise button
    // follows); the geometry is set here as well, since without a window
    // manager nothing else resizes the window for its new state.
    void toggleMaximized()
    {
        QWidget *widget = widgetOfWindow(m_window);
        const bool maximized = widget ? widget->isMaximized() : bool(m_window->windowStates() & Qt::WindowMaximized);
        if (maximized) {
            if (widget)
                widget->showNormal();
            else
                m_window->showNormal();
            // Not valid until this function has maximised the window once. Until then showNormal
            // alone decides the geometry.
            if (m_normalGeometry.isValid())
                m_window->setGeometry(m_normalGeometry);
            return;
        }
        // Has to be taken before the geometry changes below, or it would hold the maximised size.
        m_normalGeometry = m_window->geometry();
        if (QScreen *screen = m_window->screen())
            m_window->setGeometry(screen->availableGeometry());
        if (widget)
            widget->showMaximized();
        else
            m_window->showMaximized();
    }

    bool onMove(QMouseEvent *e)
    {
        // The release may not arrive here, for instance when something else has taken the pointer.
        // A move without the left button ends the drag, so the window does not stick to the
        // pointer.
        if (m_mode != Mode::None && !(e->buttons() & Qt::LeftButton))
            m_mode = Mode::None;
        const QPoint delta = e->globalPos() - m_pressGlobal;
        if (m_mode == Mode::PendingMove) {
            // Small shifts are consumed without starting a move. With a drag distance of 10, a
            // shift of (4, 3) has length 7 and waits, while (6, 5) has length 11 and starts the
            // move.
            if (delta.manhattanLength() < QApplication::startDragDistance())
                return true;
            if (m_window->startSystemMove()) {
                m_mode = Mode::None;
                return true;
            }
            // The switch below then handles this same event, so the window catches up with the
            // pointer at once.
            m_mode = Mode::Move;
        }
        switch (m_mode) {
        case Mode::Move:
            m_window->setPosition(m_startGeometry.topLeft() + delta);
            return true;
        case Mode::Resize:
            m_window->setGeometry(
                FramelessGeometry::resizedGeometry(m_startGeometry, m_edges, delta, m_window->minimumSize()));
            return true;
        case Mode::None:
        case Mode::PendingMove:
            break;
        }
        // Hovering only: no drag is under way and no button is down. Away from the border the
        // cursor is unset again, or the resize shape would remain.
        if (m_options.second && e->buttons() == Qt::NoButton) {
            const Qt::Edges edges = FramelessGeometry::edgesAt(e->pos(), m_window->size(),
                                                               FramelessManager::kResizeBorder);
            if (edges)
                m_window->setCursor(FramelessGeometry::cursorForEdges(edges));
            else
                m_window->unsetCursor();
        }
        return false;
    }

    // The window is this object's parent and deletes it, so the plain pointer lasts as long as the
    // controller.
    QWindow *m_window;
    FramelessManager::Options m_options;
    Mode m_mode = Mode::None;
    Qt::Edges m_edges;
    QPoint m_pressGlobal;
    QRect m_startGeometry;
    QRect m_normalGeometry; // before the double click maximised the window
};

// Keeps a widget's frameless behaviour on whatever native window it has:
// Qt recreates the window handle when the widget is re-parented or its flags change.
class FramelessWidgetBinding : public QObject
{
    Q_OBJECT
public:
    FramelessWidgetBinding(QWidget *widget, const FramelessManager::Options &options)
        : QObject(widget)
        , m_widget(widget)
        , m_options(options)
    {
        widget->installEventFilter(this);
        attach();
    }

    void setOptions(const FramelessManager::Options &options)
    {
        m_options = options;
        if (m_controller)
            m_controller->setOptions(options);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show covers a widget that had no native window when the binding was made, and
        // WinIdChange covers one whose window was replaced.
        if (watched == m_widget && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
            attach();
        return false;
    }

private:
    void attach()
    {
        QWindow *window = m_widget->windowHandle();
        // m_window is cleared when its window is destroyed, so a new window at the same address is
        // not mistaken for the old one.
        if (!window || window == m_window)
            return;
        m_window = window;
        // The window may already have a controller, for example from addWindow. A second one would
        // handle the same drag twice.
        m_controller = window->findChild<FramelessController *>(QString(), Qt::FindDirectChildrenOnly);
        if (m_controller)
            m_controller->setOptions(m_options);
        else
            m_controller = new FramelessController(window, m_options);
    }

    QWidget *m_widget;
    FramelessManager::Options m_options;
    QPointer<QWindow> m_window;
    QPointer<FramelessController> m_controller;
};

// Watches the screen of a widget's native window and puts back the size the
// window had before a screen change resized it.
class ScreenChangeFix : public QObject
{
    Q_OBJECT
public:
    ScreenChangeFix(QWidget *widget, bool followScreen)
        : QObject(widget), m_widget(widget), m_followScreen(followScreen), m_size(widget->size())
    {
        widget->installEventFilter(this);
        attach();
    }

    void setFollowScreen(bool follow) { m_followScreen = follow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            attach();
        else if (event->type() == QEvent::Resize && !m_restoring)
            m_size = m_widget->size();
        return false;
    }

private:
    void attach()
    {
        QWindow *window = m_widget->windowHandle();
        if (!window || window == m_window)
            return;
        // An old window that still exists would otherwise keep triggering onScreenChanged.
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = window;
        connect(window, &QWindow::screenChanged, this, &ScreenChangeFix::onScreenChanged);
    }

    void onScreenChanged()
    {
        if (m_followScreen)
            return;
        const QSize size = m_size;
        // The platform's own resize for the new screen arrives after the
        // change: the size goes back once those events are through.
        m_restoring = true;
        // With this object as context, the queued call is dropped if the object is deleted before
        // it runs.
        QMetaObject::invokeMethod(
            this,
            [this, size] {
                if (m_widget->size() != size)
                    m_widget->resize(size);
                m_restoring = false;
                m_widget->update();
            },
            Qt::QueuedConnection);
    }

    QWidget *m_widget;
    QPointer<QWindow> m_window;
    bool m_followScreen;
    bool m_restoring = false;
    // The last size seen outside a restore. Resizes during a restore are ignored, or the one made
    // by the platform would overwrite the size to put back.
    QSize m_size;
};

void makeFrameless(QWidget *widget, int titleHeight, bool resizable, const char *theme)
{
    if (!widget) {
        qWarning() << "[FramelessManager] null widget";
        return;
    }
    const Qt::WindowFlags flags = widget->windowFlags();
    if (!(flags & Qt::FramelessWindowHint)) {
        // setWindowFlags hides the widget, so one that was visible has to be shown again. A widget
        // that already has the hint skips this and stays on screen.
        const bool wasVisible = widget->isVisible();
        widget->setWindowFlags(flags | Qt::FramelessWindowHint);
        if (wasVisible)
            widget->show();
    }
    // Host style sheets select the look through this property.
    widget->setProperty("framelessTheme", QString::fromLatin1(theme));

    FramelessManager::Options options;
    options.titleHeight = titleHeight;
    options.second = resizable;
    if (auto *binding = widget->findChild<FramelessWidgetBinding *>(QString(), Qt::FindDirectChildrenOnly))
        binding->setOptions(options);
    else
        new FramelessWidgetBinding(widget, options);
}

} // namespace KivFramelessPrivate

using namespace KivFramelessPrivate;

void FramelessManager::createWindowHandle(QWidget *widget)
{
    if (!widget) {
        qWarning() << "[FramelessManager] null widget";
        return;
    }
    // Asking for the id makes Qt create the native window, and the value itself is not needed. A
    // top-level widget then has a windowHandle() before it is first shown.
    widget->winId();
}

void FramelessManager::addWindow(QWindow *window, const Options &options)
{
    if (!window) {
        qWarning() << "[FramelessManager] null window";
        return;
    }
    Qt::WindowFlags flags = window->flags() | Qt::FramelessWindowHint;
    if (options.first)
        flags |= Qt::WindowStaysOnTopHint;
    window->setFlags(flags);
    if (auto *controller = window->findChild<FramelessController *>(QString(), Qt::FindDirectChildrenOnly))
        controller->setOptions(options);
    else
        new FramelessController(window, options);
}

void FramelessManager::fixHandleWindowScreenChanged(QWidget *widget, bool followScreen)
{
    if (!widget) {
        qWarning() << "[FramelessManager] null widget";
        return;
    }
    // A repeated call only switches the flag. With followScreen true the size is not put back
    // after a screen change.
    if (auto *fix = widget->findChild<ScreenChangeFix *>(QString(), Qt::FindDirectChildrenOnly))
        fix->setFollowScreen(followScreen);
    else
        new ScreenChangeFix(widget, followScreen);
}

void FramelessManager::lightWithTitleHeight(QWidget *widget, int titleHeight)
{
    makeFrameless(widget, titleHeight, false, "light");
}

void FramelessManager::lightWithTitleHeightReSizeable(QWidget *widget, int titleHeight)
{
    makeFrameless(widget, titleHeight, true, "light");
}

void FramelessManager::darkWithTitleHeight(QWidget *widget, int titleHeight)
{
    makeFrameless(widget, titleHeight, false, "dark");
}

#include "FramelessManager.moc"
