/*
 * Composes the desktop on one background thread shared by the whole process and hands the pictures
 * to the live DWMScreenCapture objects by signal. init starts the thread on first use;
 * captureFrame then loops there, turns the top-level windows into layers, has composeLayers draw
 * them and emits frameReady. The worker's slots run inside idle, between two frames, so its
 * members need no lock; the atomic state is also written straight from outside. Captures alive
 * together share one rectangle, filter list and stream of frames. startCapture has to reach the
 * worker before updateCaptureRect, which converts with the monitors it stores.
 */
#include "DWMScreenCapture.h"

#include "KivLogging_p.h"
#include "ShmImage.h"
#include "XcbDisplay.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QThread>

#include <algorithm>

namespace {

const int kMaxWindows = 1000;
const int kFrameIntervalMs = 60;
const int kIdlePollMs = 10;

// The one worker of the process, its thread, and who uses them.
struct WorkerState {
    // Guarded pointers: both objects are deleted once the thread has finished, and init builds a
    // new pair when worker reads null.
    QPointer<FrameWorker> worker;
    QPointer<QThread> thread;
    int liveCaptures = 0;
    int lockBitsFailures = 0;
};

WorkerState &shared()
{
    static WorkerState s;
    return s;
}

// The application is going: the worker leaves its loop and the thread ends
// before the objects it reads are torn down.
void joinWorkerAtQuit()
{
    WorkerState &s = shared();
    // Hooked to aboutToQuit and to the post routines, so a second run finds null pointers and
    // returns.
    if (!s.worker || !s.thread)
        return;
    // Queued, so exitCapture runs in an idle and not in the middle of a frame; the loop then sees
    // state 2 and leaves.
    QMetaObject::invokeMethod(s.worker.data(), &FrameWorker::exitCapture, Qt::QueuedConnection);
    if (!s.thread->wait(DWMScreenCapture::kQuitWaitMs))
        qCWarning(lcKivScreenshare) << "DWM capture worker did not stop within" << DWMScreenCapture::kQuitWaitMs
                                    << "ms";
    // Cleared even after a wait that timed out, so the second hook does not block for another 3000
    // ms.
    s.worker = nullptr;
    s.thread = nullptr;
}

} // namespace

namespace {

// Whether the layer, once drawn, gives every pixel of its destination: an
// unscaled opaque picture or window (a scaled one may blend at its edges).
bool coversDest(const ComposedLayer &layer)
{
    // A live 800x600 window going to an 800x600 destination covers it; going to 400x300 it does
    // not, and black is laid under it first.
    return layer.live
        ? layer.dest.size() == layer.window.rect.size()
        : !layer.picture.isNull() && !layer.picture.hasAlphaChannel() && layer.dest.size() == layer.picture.size();
}

void drawScaled(QImage &composed, const QRect &rect, const QRect &dest, const QImage &picture)
{
    QPainter painter(&composed);
    // Puts the corner of the capture rectangle at pixel 0,0: with rect at 1920,0 a dest at
    // 2000,100 is painted at 80,100.
    painter.translate(-rect.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(dest, picture);
}

void fillBlack(QImage &composed, const QRect &rect, const QRegion &area)
{
    if (area.isEmpty())
        return;
    QPainter painter(&composed);
    painter.translate(-rect.topLeft());
    for (const QRect &part : area)
        painter.fillRect(part, Qt::black);
}

} // namespace

// Works in two passes: from the top down it notes what the covering layers will write, then from
// the bottom up it draws. A new picture starts with undefined pixels and a reused one with an old
// frame, so each pixel has to be drawn or blackened here.
void composeLayers(DesktopWindows &desktop, const QVector<ComposedLayer> &layers, const QRect &rect, QImage &composed)
{
    // A shared picture is replaced and not drawn into, since a receiver may still hold the last
    // frame in it.
    if (composed.size() != rect.size() || composed.format() != QImage::Format_RGB32 || !composed.isDetached())
        composed = QImage(rect.size(), QImage::Format_RGB32);
    if (composed.isNull())
        return;
    // Black goes only where no layer will draw: under the rest the pixels
    // are written anyway. A window that cannot be read is filled in its turn.
    QVector<QRegion> coveredAbove(layers.size());
    QRegion covered;
    for (int i = layers.size() - 1; i >= 0; --i) {
        // Taken before layer i is added, so it holds just what lies over i.
        coveredAbove[i] = covered;
        if (coversDest(layers[i]))
            covered += layers[i].dest;
    }
    fillBlack(composed, rect, QRegion(rect) - covered);
    QRegion drawn;
    for (int i = 0; i < layers.size(); ++i) {
        const ComposedLayer &layer = layers[i];
        bool drewAll = false;
        if (!layer.live) {
            if (!layer.picture.isNull())
                drawScaled(composed, rect, layer.dest, layer.picture);
            drewAll = coversDest(layer);
        } else if (const ShmImage *read = desktop.readWindow(layer.window)) {
            if (read->lastSize() == layer.dest.size()) {
                // The offset is negative for a window that starts left of the capture rectangle:
                // dest x 100 with rect x 300 gives -200.
                opaqueDraw(read->bits(), read->lastSize().width(), read->lastSize().height(), read->bytesPerLine(),
                    composed, layer.dest.topLeft() - rect.topLeft());
                drewAll = true;
            } else {
                drawScaled(composed, rect, layer.dest, read->toImage());
                drewAll = coversDest(layer);
            }
        }
        // A covering window that could not be read was left out of the first black fill, so its
        // pixels are still undefined. Black goes only where no lower layer has drawn and no upper
        // one will: for a window over columns 0-99, with 0-49 drawn below and 80-99 covered above,
        // that is 50-79.
        if (drewAll)
            drawn += layer.dest;
        else if (coversDest(layer))
            fillBlack(composed, rect, (QRegion(layer.dest) & rect) - drawn - coveredAbove[i]);
    }
}

FrameWorker::FrameWorker() = default;

FrameWorker::~FrameWorker() = default;

// captureFrame keeps the thread busy, so queued slots get their turn only through this
// processEvents call.
void FrameWorker::idle(int ms)
{
    QCoreApplication::processEvents();
    QThread::msleep(ulong(ms));
}

void FrameWorker::captureFrame()
{
    for (;;) {
        const int current = state.load();
        if (current == 2) {
            // m_desktop was built on *m_display and so goes first; both are destroyed on the
            // thread that made them.
            clearAll();
            m_desktop.reset();
            m_display.reset();
            emit exitWork();
            return;
        }
        // m_captureRect starts with zero width and is invalid, so nothing is composed until both
        // startCapture and updateCaptureRect have arrived.
        if (current == 1 || !m_captureRect.isValid() || !m_desktop) {
            idle(kIdlePollMs);
            continue;
        }
        const QVector<DesktopWindow> topLevels = m_desktop->topLevels(kMaxWindows);
        if (getDesktopThumbnail(topLevels) == 0) {
            idle(kIdlePollMs);
            continue;
        }
        // Keeps the order of topLevels, which becomes the drawing order. Desktop windows are left
        // out because getDesktopThumbnail has already added the background.
        for (const DesktopWindow &w : topLevels) {
            if (w.visible && !w.iconic && !w.cloaked && !w.desktop)
                m_windows.append(w);
        }
        // A filter window is matched by the top-level that holds it.
        std::vector<HWND> frames;
        for (HWND filter : m_filterWindows) {
            frames.push_back(filter);
            frames.push_back(m_desktop->topLevelOf(filter));
        }
        for (const DesktopWindow &w : qAsConst(m_windows)) {
            if (std::find(frames.begin(), frames.end(), w.window) == frames.end() && windowIntersects(w, m_captureRect))
                registerWindowThumbnail(w);
        }
        // Stays null when getFrameData fails and is emitted all the same, which replaces the
        // receiver's last frame with a null one.
        QImage image;
        getFrameData(image, m_captureRect);
        emit frameReady(image);
        // The lists describe one frame. Left filled, m_registered would make the next frame skip
        // its windows and repeat the old layers.
        clearAll();
        idle(kFrameIntervalMs);
    }
}

void FrameWorker::updateCaptureRect(QRect rect)
{
    // Converted with the geometry held now; a later startCapture does not convert it again. It
    // also sets the m_monitorIndex that windowDestRect uses.
    m_captureRect = CaptureGeometry::renderCaptureRect(m_renderRecInfo, m_monitors, rect, &m_monitorIndex);
}

void FrameWorker::updateFilterWindows(std::vector<HWND> filterWindows)
{
    m_filterWindows = std::move(filterWindows);
}

// Only pauses: the thread, the display connection and the capture rectangle stay for a later
// startCapture.
void FrameWorker::stopCapture()
{
    m_filterWindows.clear();
    clearAll();
    state = 1;
}

void FrameWorker::discontinueCapture()
{
    state = 1;
}

void FrameWorker::continueCapture()
{
    state = 0;
}

void FrameWorker::exitCapture()
{
    state = 2;
}

void FrameWorker::startCapture(
    QVector<MonitorInfo> monitorInfos, std::vector<HWND> filterWindows, HWND renderWnd, RENDER_REC_INFO renderRecInfo)
{
    // The worker's own connection, on its own thread.
    if (!m_display) {
        m_display = std::make_unique<XcbDisplay>();
        m_desktop = std::make_unique<DesktopWindows>(*m_display);
    }
    m_renderRecInfo = renderRecInfo;
    m_renderWnd = renderWnd;
    m_filterWindows = std::move(filterWindows);
    m_monitors = std::move(monitorInfos);
    // Needs the m_monitors set just above; windowDestRect compares windows with it to recognise
    // one that fills the whole desktop.
    m_wallpaperRect = CaptureGeometry::fromDevicePixels(m_monitors, QRect(QPoint(0, 0), m_display->rootSize()));
    state = 0;
}

// Returns 0 when windows are not redirected, and the caller tries again after a short idle. It has
// to run before registerWindowThumbnail, as the first layer is drawn undermost.
int FrameWorker::getDesktopThumbnail(const QVector<DesktopWindow> &topLevels)
{
    if (!m_desktop->isRedirected()) {
        qCInfo(lcKivScreenshare) << "getDesktopThumbnail fail, result is" << m_display->compositeVersion();
        return 0;
    }
    const HWND programManager = 0; // the desktop itself
    if (!m_registered.contains(programManager)) {
        const QRect dest = CaptureGeometry::desktopDestRect(m_renderRecInfo);
        QImage picture;
        for (const DesktopWindow &w : topLevels) {
            if (w.desktop && w.visible) {
                picture = m_desktop->windowPicture(w);
                break;
            }
        }
        // Should the root background be null too, the layer draws nothing and composeLayers leaves
        // black there.
        if (picture.isNull())
            picture = m_desktop->rootBackground(m_display->rootSize());
        ComposedLayer layer;
        layer.picture = picture;
        layer.dest = dest;
        m_thumbnails.append(layer);
        m_registered.append(programManager);
    }
    return 1;
}

void FrameWorker::registerWindowThumbnail(const DesktopWindow &window)
{
    if (m_registered.contains(window.window))
        return;
    // Read when the frame is composed, straight into it.
    ComposedLayer layer;
    layer.window = window;
    layer.live = true;
    layer.dest = windowDestRect(window);
    m_thumbnails.append(layer);
    m_registered.append(window.window);
}

QRect FrameWorker::windowDestRect(const DesktopWindow &window) const
{
    const QRect rect = CaptureGeometry::fromDevicePixels(m_monitors, window.rect);
    return CaptureGeometry::windowDestRect(m_renderRecInfo, m_monitors, m_monitorIndex, rect,
        QPoint(window.border, window.border), rect == m_wallpaperRect);
}

bool FrameWorker::windowIntersects(const DesktopWindow &window, const QRect &rect) const
{
    return CaptureGeometry::windowIntersects(windowDestRect(window), rect);
}

void FrameWorker::getFrameData(QImage &image, const QRect &rect)
{
    const QSize render = CaptureGeometry::renderSize(m_renderRecInfo);
    if (!CaptureGeometry::insideRender(rect, render)) {
        qCInfo(lcKivScreenshare) << "@@@capture area is not in scope," << rect;
        qCInfo(lcKivScreenshare) << "@@@target area is," << QRect(QPoint(0, 0), render);
        return;
    }
    // Only the capture rectangle of the render picture is composed.
    composeLayers(*m_desktop, m_thumbnails, rect, m_composed);
    if (m_composed.isNull()) {
        if (CaptureGeometry::logRepeatedFailure(shared().lockBitsFailures)) {
            qCInfo(lcKivScreenshare)
                << "@@@FrameWorker::getClippedBitmapByGdiPlus,bitmap->LockBits return exception, dataSize:"
                << qint64(rect.width()) * rect.height() * 4 << ", status:" << 1;
        }
        return;
    }
    // Ends the run of failures, so the next one is logged at once.
    shared().lockBitsFailures = 0;
    // Shares the pixels. While a receiver holds them m_composed is not detached, and the next
    // frame gets a new picture.
    image = m_composed;
}

void FrameWorker::clearAll()
{
    m_windows.clear();
    m_registered.clear();
    m_thumbnails.clear();
}

DWMScreenCapture::DWMScreenCapture()
{
    // Queued signals copy their arguments, which needs these types registered before init emits
    // anything to the worker.
    qRegisterMetaType<MonitorInfo>("MonitorInfo");
    qRegisterMetaType<std::vector<HWND>>("std::vector<HWND>");
    qRegisterMetaType<QVector<MonitorInfo>>("QVector<MonitorInfo>");
    qRegisterMetaType<RENDER_REC_INFO>("RENDER_REC_INFO");
    qRegisterMetaType<HWND>("HWND");
}

DWMScreenCapture::~DWMScreenCapture()
{
    WorkerState &s = shared();
    // m_live keeps an object that never went through init out of the count.
    if (m_live && --s.liveCaptures == 0)
        emit stopCapture(); // others still sharing keep the worker running
    if (s.worker) {
        // A stopCapture emitted above is already queued, and disconnecting does not take it back.
        disconnect(this, nullptr, s.worker.data(), nullptr);
        disconnect(s.worker.data(), nullptr, this, nullptr);
    }
}

bool DWMScreenCapture::init(QVector<MonitorInfo> &monitors, std::vector<HWND> &filterWindows)
{
    m_renderRecInfo = CaptureGeometry::renderRecInfo(monitors);
    WorkerState &s = shared();
    if (!s.worker) {
        auto *thread = new QThread;
        auto *worker = new FrameWorker;
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &FrameWorker::captureFrame);
        // Direct: the GUI thread may be waiting for the thread to end.
        connect(worker, &FrameWorker::exitWork, thread, &QThread::quit, Qt::DirectConnection);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        s.worker = worker;
        s.thread = thread;
        // The worker may be built again later, but the hooks look it up through shared() and are
        // needed once.
        static bool quitHooked = false;
        if (!quitHooked) {
            quitHooked = true;
            connect(qApp, &QCoreApplication::aboutToQuit, qApp, &joinWorkerAtQuit);
            qAddPostRoutine(&joinWorkerAtQuit); // hosts that never run the event loop
        }
        thread->start(QThread::LowestPriority);
    }
    // The worker lives on another thread, so these signals are queued and arrive in the order they
    // are emitted.
    FrameWorker *worker = s.worker.data();
    connect(this, &DWMScreenCapture::startCapture, worker, &FrameWorker::startCapture);
    connect(this, &DWMScreenCapture::stopCapture, worker, &FrameWorker::stopCapture);
    connect(this, &DWMScreenCapture::exitCapture, worker, &FrameWorker::exitCapture);
    connect(this, &DWMScreenCapture::updateCaptureRect, worker, &FrameWorker::updateCaptureRect);
    connect(this, &DWMScreenCapture::updateFilterWindows, worker, &FrameWorker::updateFilterWindows);
    connect(worker, &FrameWorker::frameReady, this, &DWMScreenCapture::updateFrame);
    // Counts this object once however often init runs, to match the single decrement in the
    // destructor.
    if (!m_live) {
        m_live = true;
        ++s.liveCaptures;
    }
    // No render window here: the worker composes straight into a picture.
    emit startCapture(monitors, filterWindows, 0, m_renderRecInfo);
    return true;
}

void DWMScreenCapture::getFrame(QImage &picture)
{
    if (m_renderRecInfo.minScale == 1.0f || m_frame.isNull()) {
        picture = m_frame.copy();
        return;
    }
    const QSize size = CaptureGeometry::frameSize(m_frame.size(), m_renderRecInfo.minScale);
    picture = m_frame.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void DWMScreenCapture::continueCapture()
{
    // Written directly, without a queued call, so the loop sees it on its next pass; it resumes
    // the worker for all captures.
    if (shared().worker)
        shared().worker->state = 0;
}

void DWMScreenCapture::discontinueCapture()
{
    if (shared().worker)
        shared().worker->state = 1;
}

QThread *DWMScreenCapture::workerThread()
{
    return shared().thread.data();
}

void DWMScreenCapture::updateFrame(QImage frame)
{
    // The deep copy lets go of the worker's pixels, so composeLayers can reuse its picture.
    m_frame = frame.copy();
}
