#pragma once

#include "kivwidgets_global.h"

#include "CaptureGeometry.h"
#include "CommandScreenShare.h"
#include "WinTypes.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class DWMScreenCapture;
class DesktopWindows;
class DXGICapture;
class QScreen;
class ScreenShareSource;
class ScreenShareTimer;
class ShmImage;
class XcbDisplay;
class hookMsgReceiver;

// What a sender captures: mode 0 a screen rectangle, 1 a native window
// (hwnd), 2 a widget of the host (widget; in mode 0 the parent of the hook window).
struct KIVWIDGETS_EXPORT CaptureTarget {
    quint32 mode = 0;
    quint64 hwnd = 0;
    QPointer<QWidget> widget;
};

struct KIVWIDGETS_EXPORT ScreenShareCaptureParams {
    bool inactive = false; // built inert: no transport, no timer, no clear
    QRect captureRect; // logical pixels
    QSize tileSize;
    quint64 cid = 0; // acknowledgements must carry it
    quint64 uid = 0; // and name this user as target
    quint16 screenIdHigh = 0;
    quint16 screenIdLow = 0;
    CaptureTarget target;
    int quality = -1;
    QImage::Format pixelFormat = QImage::Format_RGB32;
    QString fileFormat; // as QImage::save takes it
    quint8 groupId = 0;
    QSize maxImageSize; // larger pictures are scaled down; empty sends nothing
    QList<QWidget *> filterWidgets;
    quint8 shareFlag = 0;
};

// One window of a captured application: its facts and its rectangle in
// device pixels, the frame's sides and bottom trimmed.
struct KIVWIDGETS_EXPORT _AppSubWindows {
    HWND hwnd = 0;
    WINDOWINFO info;
    QRect rect;
};

// One window that getProcessAllWindow offers: the same rectangle in logical pixels.
struct KIVWIDGETS_EXPORT WindowInfo {
    QRect rect;
    HWND hwnd = 0;
    WINDOWINFO info;
};

// Whether windows can be captured whole, also where covered (composition on).
KIVWIDGETS_EXPORT bool ifCanCaptureWindow();
// Appends the visible top-level windows of the application with that
// identifier (getAppCapProcessId; the owning process on X), top first;
// with onScreenOnly only those on the desktop.
KIVWIDGETS_EXPORT void getProcessAllWindow(unsigned long id, std::vector<WindowInfo> &windows, bool onScreenOnly);

// One block (tile) of the shared picture.
struct KIVWIDGETS_EXPORT ShareBlock {
    QRect rect;
    quint32 version = 0;
    QList<bool> confirmed;
    QList<QByteArray> pieces; // 1000 bytes each, the last one shorter
};

// The sharing end of one screen share: captures, cuts the picture into
// blocks, sends changed blocks as versioned pieces and resends what is not
// acknowledged; heartbeat while idle, clear when destroyed.
class KIVWIDGETS_EXPORT ScreenShareCapture : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;
    static constexpr int kByteRate = 100000; // bytes per second
    static constexpr int kStartDelayMs = 100;
    static constexpr int kFirstNextDelayMs = 200;
    static constexpr int kUnchangedIntervalMs = 100;
    static constexpr int kHeartbeatSeconds = 16;
    static constexpr int kDefaultTileSide = 256;

    ScreenShareCapture(ScreenShareCaptureParams &params, QObject *parent = nullptr);
    ~ScreenShareCapture() override;

    void start();
    void stop();
    bool isStarted() const;
    void changeCapture(QRect rect);
    void changeFilterWidgets(QList<QWidget *> widgets);
    void setAppGrabMinSize(QSize &size);
    void setUnchangedCapInterval(int ms); // only values above 100 count
    float getMonitorScaleFactorByPoint(QPoint point);
    bool IsAeroEnabled();
    unsigned long getAppCapProcessId();

signals:
    void WndNotFound();
    void WndCapFailed();
    void WndNoMem();

private slots:
    void grabScreenTimerCB();
    void packetDataConfirmed(std::shared_ptr<KV::MultiwayShareDataAck> response);

private:
    void resendPass();
    QImage capture();
    void grabScreen(QImage &picture);
    bool grabWindow(quint64 hwnd, QImage &picture);
    bool drawAppSubWindows(QPixmap &canvas, QRect &united, _AppSubWindows &window);
    bool GetWindowPixByPrint(QPixmap &pixmap, HWND window, QRect &rect);
    bool GetWindowPixByThumbnail(QPixmap &pixmap, _AppSubWindows &window);
    DesktopWindows *desktopWindows();
    void grabQtWidget(QWidget *widget, QImage &picture);
    void drawCursor(QImage &picture, const QRect &area, const QPoint &position);
    void getSystemCursorPic(QPixmap &cursor);
    void enumerateMonitors();
    void chooseScreenBackend();
    void checkScreenCaptureResource(const QRect &rect);
    QScreen *currentScreen();
    int GetMonitorIndexByPoint(const QPoint &point);
    std::vector<HWND> filterWindowIds() const;
    void openHookWindow(QWidget *parent);
    void closeHookWindow();
    void buildGrid(const QSize &size);
    void encodePending(const QImage &picture);
    void sendShareVideoPacket(quint16 blockIndex, quint8 pieceIndex);
    void sendShareHeartBeat();
    void sendShareClear();

    static quint32 globalSequence;

    bool m_inactive = false;
    QImage::Format m_pixelFormat = QImage::Format_RGB32;
    QString m_fileFormat;
    int m_quality = -1;
    quint64 m_cid = 0;
    quint64 m_uid = 0;
    quint8 m_groupId = 0;
    quint32 m_screenId = 0;
    QRect m_captureRect;
    bool m_started = false;
    std::unique_ptr<ScreenShareTimer> m_timer;
    quint32 m_screenVersion = 0;
    QSize m_maxImageSize;
    QList<QWidget *> m_filterWidgets;
    QSize m_tileSize; // as the host asked
    quint16 m_tileWidth = 0; // of the current grid
    quint16 m_tileHeight = 0;
    quint16 m_columns = 0;
    quint16 m_rows = 0;
    quint32 m_nextDelay = kFirstNextDelayMs;
    quint32 m_unchangedInterval = kUnchangedIntervalMs;
    quint32 m_byteRate = kByteRate;
    quint32 m_tick = kTickMs;
    quint32 m_bytesPerTick = 0;
    quint16 m_resendCursor = 0;
    quint32 m_idleSince = 0;
    QVector<ShareBlock> m_blocks;
    std::vector<quint16> m_pending;
    QImage m_lastImage;
    QByteArray m_screenInfo; // description block of m_lastImage
    std::unique_ptr<CommandScreenShare> m_transport;
    QSize m_appGrabMinSize;
    // Window capture (mode 1).
    std::vector<_AppSubWindows> appWindows;
    quint32 appThreadId = 0; // the owning process of the shared window
    QRect windowRect; // the union of appWindows, device pixels
    CaptureTarget m_target;
    quint8 m_shareFlag = 0;
    std::unique_ptr<ScreenShareSource> m_source;

    // Screen back ends (mode 0).
    QVector<MonitorInfo> m_monitors;
    double m_primaryScale = 1.0;
    double m_minScale = 1.0;
    QRect m_nativeRect;
    int m_monitorIndex = -1;
    int m_primaryIndex = 0;
    bool m_win81OrLater = false;
    bool m_useDXGI = false;
    bool m_useDWM = false;
    bool m_useGDI = false;
    bool m_useQt = false; // no X display or no monitor: QScreen grabs
    std::unique_ptr<XcbDisplay> m_display; // the GDI reads' connection
    std::unique_ptr<ShmImage> m_memBitmap;
    std::unique_ptr<DXGICapture> m_dxgiCapture;
    std::unique_ptr<DWMScreenCapture> m_dwmCapture;
    QPointer<hookMsgReceiver> hookReceiver; // follows dragged windows while DWM shares
    std::unique_ptr<DesktopWindows> m_windows; // window capture's reads, on m_display
    bool m_reencodeLogged = false;
    bool m_growthLogged = false;
};
