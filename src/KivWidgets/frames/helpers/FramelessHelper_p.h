#pragma once

#include "kivwidgets_global.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

class QMouseEvent;
class QRubberBand;
class QWidget;
class QWindow;
class WidgetData;

// Which resize bands a point lies on. Nine flags in two bytes.
struct CursorEdgeState {
    quint8 onEdges : 1;
    quint8 left : 1;
    quint8 right : 1;
    quint8 top : 1;
    quint8 bottom : 1;
    quint8 topLeft : 1;
    quint8 bottomLeft : 1;
    quint8 topRight : 1;
    quint8 bottomRight : 1;

    CursorEdgeState() { reset(); }
    void reset() { onEdges = left = right = top = bottom = topLeft = bottomLeft = topRight = bottomRight = 0; }
};

struct FramelessOptions {
    enum Flag : quint8 {
        Movable = 0x01,
        Resizable = 0x02,
        RubberBandOnResize = 0x04,
        RubberBandOnMove = 0x08,
        Maximizable = 0x10,
    };

    bool has(Flag flag) const { return flags & flag; }
    void set(Flag flag, bool on) { flags = on ? quint8(flags | flag) : quint8(flags & ~flag); }

    QHash<QWidget *, WidgetData *> widgets;
    quint8 flags = Movable | Resizable;
    QRegion dblClickRegion;
    QMargins resizableArea { 5, 5, 5, 5 };
    QMargins movableArea { 0, 30, 0, 0 };
    QMargins subtractArea;
    bool moveOutOfScreen = true;
    int widthRatio = 0;
    int heightRatio = 0;
    bool leftEdgeEnabled = true;
    bool rightEdgeEnabled = true;
    bool moveScopeEnabled = false;
    QRect moveScope { 0, 0, 0, 0 };
};

namespace KivFrameless {

// The bands of frame that global point lies on; each band is inclusive at both
// ends. An ignored side still reports its band but does not count as on edges.
KIVWIDGETS_AUTOTEST_EXPORT CursorEdgeState hitEdges(
    const QPoint &pos, const QRect &frame, const QMargins &bands, bool ignoreLeft, bool ignoreRight);
// The widget's geometry less the subtract margins.
KIVWIDGETS_AUTOTEST_EXPORT QRect frameRect(const QRect &geometry, const QMargins &subtract);
// Strictly inside one of the movable bands of a widget of that size.
KIVWIDGETS_AUTOTEST_EXPORT bool inMovableArea(const QPoint &local, const QSize &size, const QMargins &movable);
// The resize cursor for hovered edges, none when no enabled band is hovered.
KIVWIDGETS_AUTOTEST_EXPORT std::optional<Qt::CursorShape> hoverCursor(
    const CursorEdgeState &edges, bool leftEnabled, bool rightEnabled);

struct ResizeLimits {
    QSize minimum;
    QSize maximum;
    int widthRatio = 0;
    int heightRatio = 0;
    bool leftEnabled = true;
    bool rightEnabled = true;
};

// The widget's maximum size capped by the screen's.
KIVWIDGETS_AUTOTEST_EXPORT QSize cappedMaximum(const QSize &maximum, const QSize &screen);
// Limits raised (minimum) and lowered (maximum) to the aspect ratio.
KIVWIDGETS_AUTOTEST_EXPORT QSize ratioMinimum(QSize minimum, int widthRatio, int heightRatio);
KIVWIDGETS_AUTOTEST_EXPORT QSize ratioMaximum(QSize maximum, int widthRatio, int heightRatio);
// start with the pressed edges dragged to the global point.
KIVWIDGETS_AUTOTEST_EXPORT QRect resizedRect(
    const QRect &start, const QPoint &pos, const CursorEdgeState &pressEdges, const ResizeLimits &limits);

// What the native filter does with one message of an opted-in window.
enum class NativeAction { None, LeftDown, LeftUp, PostRelease };
KIVWIDGETS_AUTOTEST_EXPORT NativeAction nativeAction(uint message, bool leftClicked, uint windowPosFlags);

} // namespace KivFrameless

// Per widget state of a FramelessHelper.
class WidgetData : public QObject
{
    Q_OBJECT

public:
    WidgetData(FramelessOptions *options, QWidget *widget);
    ~WidgetData() override;

    void setUseScreenGeometry(bool use) { m_useScreenGeometry = use; }
    void handleEvent(QEvent *event);
    void updateRubberBand();
    // Ends the press; with onlyResizing only while a resize runs.
    void interrupt(bool onlyResizing);
    QRubberBand *rubberBand() const { return m_rubberBand; }

signals:
    void mouseDblClick();
    void signalResizeFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handlePress(QMouseEvent *event);
    void handleMove(QMouseEvent *event);
    void updateCursor(const QPoint &globalPos);
    void resizeTo(const QPoint &globalPos);
    void moveTo(const QPoint &globalPos);
    void endPress();
    QSize screenSize() const;
    // From the widget's geometry to global coordinates (zero for a window).
    QPoint parentOffset() const;
    void setGlobalGeometry(const QRect &rect);

    FramelessOptions *m_options;
    QRubberBand *m_rubberBand = nullptr;
    QPointer<QWidget> m_widget;
    QPoint m_dragOffset;
    CursorEdgeState m_pressEdges;
    CursorEdgeState m_hoverEdges;
    bool m_leftButtonPressed = false;
    bool m_cursorShapeChanged = false;
    bool m_inMovableArea = false;
    Qt::WindowFlags m_windowFlags;
    bool m_useScreenGeometry = false;
    // The platform has no system move: the press moves the widget by hand.
    bool m_manualMove = false;
};

// Application-wide filter for windows that carry "_kiv_mouseEventFilter":
// when the platform reports a position change that neither moves nor sizes
// the window while the left button is down, the release it swallowed is
// posted to the window.
class KIVWIDGETS_AUTOTEST_EXPORT MouseReleaseNativeFilter : public QAbstractNativeEventFilter
{
public:
    ~MouseReleaseNativeFilter() override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    // Installed on the application once per process.
    static void ensureInstalled();
    // The opted-in top-level window with that native id, or null.
    static QWindow *targetWindow(WId id);
    static void handleMessage(QWindow *window, uint message, uint windowPosFlags);

    static constexpr uint kLeftButtonDown = 0x0201;
    static constexpr uint kLeftButtonUp = 0x0202;
    static constexpr uint kWindowPosChanging = 0x0046;
    static constexpr uint kNoSizeNoMove = 0x0003;
};
