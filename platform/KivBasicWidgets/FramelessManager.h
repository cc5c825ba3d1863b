#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;
class QWindow;

// Frameless windows of the client's light and dark looks. The window system
// draws no frame; the window is moved by dragging inside its title area and,
// when resizable, resized at its edges. Moving and resizing use
// QWindow::startSystemMove/startSystemResize where the window system offers
// them and move the window by hand where it does not (offscreen, some X11
// window managers).
class FramelessManager
{
public:
    using PointTest = std::function<bool(const QPoint &)>;

    struct Options
    {
        // Height of the title strip at the top in pixels; 0 or less: none.
        int titleHeight = -1;
        // Keep the window above other windows.
        bool first = false;
        // Let the user resize the window at its edges.
        bool second = false;
        // Point tests in the window's own coordinates, true inside the title
        // area. The framework consults firstPointTest when it is set, else
        // secondPointTest, else the title strip of titleHeight pixels.
        PointTest firstPointTest;
        PointTest secondPointTest;
    };

    static constexpr int kResizeBorder = 6;

    // Gives the widget its native window (QWidget::winId).
    static void createWindowHandle(QWidget *widget);
    // Makes a native window frameless and movable (and resizable) as the
    // options say. A null window is refused with a warning.
    static void addWindow(QWindow *window, const Options &options);

    // Keeps a window's logical size when the window system moves it to a
    // screen of another scale and sizes the native window along; with
    // followScreen the window keeps the size it is given instead. Repeated
    // calls change the choice. A null widget is refused with a warning.
    static void fixHandleWindowScreenChanged(QWidget *widget, bool followScreen);

    static void lightWithTitleHeight(QWidget *widget, int titleHeight);
    static void lightWithTitleHeightReSizeable(QWidget *widget, int titleHeight);
    static void darkWithTitleHeight(QWidget *widget, int titleHeight);

private:
    FramelessManager() = delete;
};

// The decisions behind moving and resizing, kept free of windows.
namespace FramelessGeometry {

// True when pos (window coordinates) lies in the title area described by options.
bool isInTitleArea(const QPoint &pos, const QSize &windowSize, const FramelessManager::Options &options);
// The window edges within border pixels of pos; none outside the window.
Qt::Edges edgesAt(const QPoint &pos, const QSize &windowSize, int border);
// The geometry after dragging the given edges of start by delta, never
// smaller than minimum.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta, const QSize &minimum);
// The cursor that shows which edges a press would drag.
Qt::CursorShape cursorForEdges(Qt::Edges edges);

} // namespace FramelessGeometry
