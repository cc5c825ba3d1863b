// Window and widget capture against a real X server: the shared window comes
// with the other top-levels of its process, each in its place.
#include "screenshare/capture/ScreenShareCapture.h"

#include "../ScreenShareTestSupport.h"
#include "DesktopWindows.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"
#include "XcbDisplay.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

using namespace ScreenShareTest;

namespace {

// init() gives these two ids to the loopback room and shareParams() puts the same pair in each
// share, so change them here and not at one place of use.
const quint64 kCid = 910;
const quint64 kUid = 78;
// The colour a picture is expected to show wherever none of the captured windows lies.
const QColor kCanvas(0x5A, 0x8B, 0xD2);

// Each channel may differ by up to 8, inclusive, and alpha is not compared: red 200 matches 208
// but not 209.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// A frameless top-level of one colour inside a one-pixel dark edge: without
// Composite the edge is what the heuristic mask takes away.
void paintPlain(QWidget *w, const QColor &colour)
{
    QPainter p(w);
    p.fillRect(w->rect(), colour);
    p.setPen(QColor(60, 60, 60));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the rect is
    // shrunk by one. For a 300 by 200 widget the edge then runs through column 299 and row 199
    // instead of being clipped away.
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

// Being frameless by default, the window has no decoration around the given geometry, so the tests
// can work out picture sizes from it. Other flags turn the same class into a tool tip or a window
// that takes no focus.
class Plain : public QWidget
{
public:
    Plain(const QRect &geometry, const QColor &colour, QWidget *parent = nullptr,
        Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint)
        : QWidget(parent, flags), m_colour(colour)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override { paintPlain(this, m_colour); }

private:
    QColor m_colour;
};

// A frameless dialog of one colour, owned by its window.
class PlainDialog : public QDialog
{
public:
    // The owner becomes the dialog's parent, but a dialog is still a top-level, so the geometry is
    // in desktop coordinates and not relative to the owner.
    PlainDialog(QWidget *owner, const QRect &geometry, const QColor &colour)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_colour(colour)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override { paintPlain(this, m_colour); }

private:
    QColor m_colour;
};

void show(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Exposure only says that the window is on screen; the further 50 ms keep the event loop
    // running so that painting can follow before a capture.
    QTest::qWait(50);
}

// A plain X window of one colour that names no process: not the test's.
class RawWindow
{
public:
    RawWindow(const QRect &rect, quint32 rgb)
    {
        xcb_connection_t *c = m_display.connection();
        m_window = xcb_generate_id(c);
        // The values must stand in the order of the mask bits: the background pixel first, then
        // override-redirect. The server fills the window with the background itself, so no expose
        // handling is needed, and override-redirect keeps a window manager from moving or framing
        // it.
        const quint32 values[] = { rgb, 1 };
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, m_display.root(), qint16(rect.x()), qint16(rect.y()),
            quint16(rect.width()), quint16(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
            XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, m_window);
        // xcb buffers requests; without the flush the window might not be created or mapped during
        // the wait.
        xcb_flush(c);
        QTest::qWait(100);
    }
    ~RawWindow() { destroy(); }
    // Clearing the id makes a second call do nothing, so the destructor may follow an explicit
    // destroy(). The connection is a member and is still open while the destructor body runs.
    void destroy()
    {
        if (!m_window)
            return;
        xcb_destroy_window(m_display.connection(), m_window);
        xcb_flush(m_display.connection());
        m_window = 0;
    }

private:
    XcbDisplay m_display;
    xcb_window_t m_window = 0;
};

// The test run again as a helper: one window of another process.
int runHelper(int argc, char **argv)
{
    // Expects x and y in argv[2] and argv[3]; main() checks the count before calling. The size is
    // fixed at 120 by 90.
    QApplication app(argc, argv);
    Plain window(QRect(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt(), 120, 90),
        QColor(250, 120, 0));
    window.show();
    QTimer::singleShot(200, &app, [&window] {
        printf("ready %llu\n", qulonglong(window.winId()));
        // Output to a pipe is block buffered, so without the flush the waiting test would not see
        // the line while the helper runs.
        fflush(stdout);
    });
    // Ends the helper by itself after 30 seconds if the test stops before killing it.
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}

// A share whose picture is one block, sent as PNG.
ScreenShareCaptureParams shareParams(quint32 mode)
{
    ScreenShareCaptureParams p;
    // The tile is as large as the largest image allowed, so a picture is not split and
    // nextPicture() can read it as one block.
    p.tileSize = QSize(4096, 4096);
    p.cid = kCid;
    p.uid = kUid;
    // The tests pass 1 with target.hwnd for a window and 2 with target.widget for a widget; the
    // caller fills in the target.
    p.target.mode = mode;
    // PNG is lossless, so compression does not shift the colours the tests compare.
    p.fileFormat = QStringLiteral("PNG");
    p.maxImageSize = QSize(4096, 4096);
    return p;
}

// The tests give geometry in logical pixels but check native ones: at ratio 2 a 300 by 200 window
// is 600 by 400. Tests with fixed picture coordinates skip unless this holds.
bool unitScale()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0;
}

} // namespace

// QtTest runs init() and cleanup() around each test, so every test starts with its own room, clock
// and message log.
class TestWindowCapture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testWindowComesWithItsDialog();
    void testCoveredWindowCapturedWhole();
    void testTooltipAndNoFocusWindowsLeftOut();
    void testOtherProcessLeftOut();
    void testMinimumSizeFillsCanvas();
    void testOffDesktopWindowLeftOut();
    void testGoneWindowReportedEachTick();
    void testProcessWindowsInLogicalPixels();
    void testInactiveWidgetWithoutCursor();
    void testCanCaptureWindowFollowsComposite();

private:
    QImage capture(quint64 hwnd, const QSize &minSize = QSize(), unsigned long *id = nullptr);
    QImage nextPicture(int timeoutMs = 3000);

    std::unique_ptr<LoopbackClassroom> m_room;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<MessageCapture> m_messages;
    // Carried from one nextPicture() call to the next, and set back to 0 whenever a new share
    // starts.
    quint32 m_seenVersion = 0;
};

void TestWindowCapture::init()
{
    // Created before the room so that messages from setting up the room are caught as well.
    m_messages = std::make_unique<MessageCapture>();
    m_room = std::make_unique<LoopbackClassroom>(kCid);
    m_room->makeCurrent();
    m_room->setJoiningUser(kUid);
    m_clock = std::make_unique<ManualClock>();
    // The callback uses m_room, which is why cleanup() drops the clock before the room.
    m_clock->setBeforeFire([this] { m_room->flush(); });
    m_seenVersion = 0;
    // The pointer out of every window, so that no picture shows it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
}

void TestWindowCapture::cleanup()
{
    // The room goes before the messages are checked, so problems raised while it is torn down also
    // fail the test.
    m_clock.reset();
    m_room.reset();
    QCOMPARE(m_messages->problems(), QStringList());
    m_messages.reset();
}

QImage TestWindowCapture::nextPicture(int timeoutMs)
{
    return nextOneBlockPicture(*m_clock, *m_room, 0, &m_seenVersion, timeoutMs);
}

// The first picture a window share of hwnd sends.
QImage TestWindowCapture::capture(quint64 hwnd, const QSize &minSize, unsigned long *id)
{
    ScreenShareCaptureParams p = shareParams(1);
    p.target.hwnd = hwnd;
    // The log and the seen version are reset together, so a picture from an earlier share in the
    // same test is not taken for this one's.
    m_room->clearLogs();
    m_seenVersion = 0;
    ScreenShareCapture share(p);
    QSize size = minSize;
    share.setAppGrabMinSize(size);
    share.start();
    QImage picture = nextPicture();
    // Windows newly read through Composite show their content once repainted.
    QTest::qWait(150);
    // A null image means that no further picture came within the timeout, and the first one is
    // kept.
    const QImage later = nextPicture(500);
    if (!later.isNull())
        picture = later;
    // Read while the share still exists; it ends when this function returns.
    if (id)
        *id = share.getAppCapProcessId();
    return picture;
}

void TestWindowCapture::testWindowComesWithItsDialog()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain window(QRect(100, 100, 300, 200), QColor(200, 30, 30));
    show(window);
    PlainDialog dialog(&window, QRect(350, 250, 200, 100), QColor(30, 180, 40));
    show(dialog);
    unsigned long id = 0;
    const QImage picture = capture(window.winId(), QSize(), &id);
    QCOMPARE(id, (unsigned long)QCoreApplication::applicationPid());
    // The window spans 100 to 400 by 100 to 300 and the dialog 350 to 550 by 250 to 350, so
    // together they are 450 by 250. Picture coordinates are desktop coordinates less (100, 100),
    // which puts the dialog's corner at (250, 150).
    QCOMPARE(picture.size(), QSize(450, 250));
    QVERIFY(near(picture.pixelColor(10, 10), QColor(200, 30, 30)));
    QVERIFY(near(picture.pixelColor(240, 140), QColor(200, 30, 30)));
    QVERIFY(near(picture.pixelColor(290, 190), QColor(30, 180, 40))); // the dialog is on top
    QVERIFY(near(picture.pixelColor(260, 160), QColor(30, 180, 40)));
    QVERIFY(near(picture.pixelColor(440, 240), QColor(30, 180, 40)));
    QVERIFY(near(picture.pixelColor(440, 10), kCanvas)); // neither window
    QVERIFY(near(picture.pixelColor(10, 240), kCanvas));
}

void TestWindowCapture::testCoveredWindowCapturedWhole()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain window(QRect(100, 100, 300, 200), QColor(200, 30, 30));
    show(window);
    // The cover lies wholly inside the window, so picture pixel (100, 80), desktop (200, 180),
    // falls under it.
    RawWindow cover(QRect(150, 150, 100, 80), 0x2040c0);
    const QImage picture = capture(window.winId());
    QCOMPARE(picture.size(), QSize(300, 200));
    QVERIFY(near(picture.pixelColor(10, 10), QColor(200, 30, 30)));
    // With Composite the window's own content; without, the screen's.
    XcbDisplay display;
    const QColor covered = display.compositeVersion() >= 2 ? QColor(200, 30, 30) : QColor(0x20, 0x40, 0xc0);
    QVERIFY2(near(picture.pixelColor(100, 80), covered), qPrintable(picture.pixelColor(100, 80).name()));
}

void TestWindowCapture::testTooltipAndNoFocusWindowsLeftOut()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain window(QRect(100, 100, 300, 200), QColor(200, 30, 30));
    show(window);
    // Both extra windows lie outside the shared one, so the size alone shows whether they were
    // left out: with the tool tip the picture would be 480 by 330, with the toast 620 by 460.
    Plain tooltip(QRect(500, 400, 80, 30), QColor(250, 250, 200), nullptr, Qt::ToolTip);
    show(tooltip);
    Plain toast(QRect(600, 500, 120, 60), QColor(20, 20, 20), nullptr,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    show(toast);
    XcbDisplay display;
    WINDOWINFO info;
    // Qt may replace a tool tip's native window when it shows: ask its handle.
    QVERIFY(getWindowInfo(display, tooltip.windowHandle()->winId(), &info));
    QCOMPARE(info.dwExStyle & kWsExLayered, kWsExLayered);
    QVERIFY(getWindowInfo(display, toast.winId(), &info));
    QCOMPARE(info.dwExStyle & kWsExNoActivate, kWsExNoActivate);
    QVERIFY(getWindowInfo(display, window.winId(), &info));
    // The plain window must have no extended style bits at all, while the other two are checked
    // for one bit each.
    QCOMPARE(info.dwExStyle, 0u);
    QCOMPARE(capture(window.winId()).size(), QSize(300, 200));
}

void TestWindowCapture::testOtherProcessLeftOut()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain window(QRect(100, 100, 300, 200), QColor(200, 30, 30));
    show(window);
    QProcess helper;
    helper.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--helper-window"), QStringLiteral("500"), QStringLiteral("400") });
    QVERIFY(helper.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // Ready data need not be a whole line, so the loop goes on until a line can be read or 15
    // seconds have passed.
    while (!helper.canReadLine() && waited.elapsed() < 15000)
        helper.waitForReadyRead(100);
    QVERIFY(helper.canReadLine());
    // The line is "ready" and the window id. A missing or unreadable second word gives 0, which
    // the next check rejects.
    const quint64 other = helper.readLine().trimmed().split(' ').value(1).toULongLong();
    QVERIFY(other != 0);
    XcbDisplay display;
    // Shows that the helper's window names its process, so that leaving it out below is due to the
    // process and not to a missing id.
    QCOMPARE(qint64(getWindowThreadProcessId(display, other)), helper.processId());
    QCOMPARE(capture(window.winId()).size(), QSize(300, 200));
    std::vector<WindowInfo> mine;
    getProcessAllWindow(QCoreApplication::applicationPid(), mine, true);
    for (const WindowInfo &entry : mine)
        QVERIFY(entry.hwnd != other);
    std::vector<WindowInfo> theirs;
    getProcessAllWindow(helper.processId(), theirs, true);
    QCOMPARE(int(theirs.size()), 1);
    QCOMPARE(quint64(theirs[0].hwnd), other);
    helper.kill();
    // Waits so that the QProcess is not destroyed with its process still running.
    helper.waitForFinished();
}

void TestWindowCapture::testMinimumSizeFillsCanvas()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain window(QRect(100, 100, 400, 300), QColor(200, 30, 30));
    show(window);
    const QImage picture = capture(window.winId(), QSize(800, 600));
    QCOMPARE(picture.size(), QSize(800, 600));
    QVERIFY(near(picture.pixelColor(10, 10), QColor(200, 30, 30)));
    // Pixel (398, 298) is the last of the fill, just inside the dark edge at 399 and 299; canvas
    // begins at 400.
    QVERIFY(near(picture.pixelColor(398, 298), QColor(200, 30, 30)));
    QVERIFY(near(picture.pixelColor(401, 10), kCanvas));
    QVERIFY(near(picture.pixelColor(700, 500), kCanvas));
    // A window at least that large is its own picture.
    QCOMPARE(capture(window.winId(), QSize(400, 300)).size(), QSize(400, 300));
}

void TestWindowCapture::testOffDesktopWindowLeftOut()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain window(QRect(100, 100, 300, 200), QColor(200, 30, 30));
    show(window);
    Plain away(QRect(-3000, -3000, 100, 100), QColor(20, 200, 200));
    // Shown without the exposure wait, since a window wholly off the desktop may never count as
    // exposed.
    away.show();
    QTest::qWait(100);
    QCOMPARE(capture(window.winId()).size(), QSize(300, 200));
    auto listed = [](bool onScreenOnly, WId w) {
        std::vector<WindowInfo> windows;
        getProcessAllWindow(QCoreApplication::applicationPid(), windows, onScreenOnly);
        for (const WindowInfo &entry : windows) {
            if (entry.hwnd == w)
                return true;
        }
        return false;
    };
    QVERIFY(listed(true, window.winId()));
    QVERIFY(!listed(true, away.winId()));
    // Found once the on-screen filter is off, so the filter is what removed it above.
    QVERIFY(listed(false, away.winId()));
}

void TestWindowCapture::testGoneWindowReportedEachTick()
{
    WId gone = 0;
    {
        Plain window(QRect(100, 100, 50, 50), Qt::red);
        show(window);
        // The id is taken while the window lives; the block then destroys it, leaving an id that
        // names no window.
        gone = window.winId();
    }
    QTest::qWait(50);
    ScreenShareCaptureParams p = shareParams(1);
    p.target.hwnd = gone;
    ScreenShareCapture share(p);
    // Connected before start() so that a report made during the start would be counted too.
    QSignalSpy notFound(&share, &ScreenShareCapture::WndNotFound);
    share.start();
    // The first tick and three more, 100 ms apart: four reports show that the share goes on trying
    // after the first failure.
    m_clock->advance(100 + 3 * 100);
    QCOMPARE(notFound.count(), 4);
    QVERIFY(m_room->videoLog().empty());
}

void TestWindowCapture::testProcessWindowsInLogicalPixels()
{
    Plain window(QRect(100, 120, 200, 150), QColor(200, 30, 30));
    show(window);
    std::vector<WindowInfo> windows { WindowInfo() }; // appended to
    getProcessAllWindow(QCoreApplication::applicationPid(), windows, true);
    // The vector starts with one entry, so two means that exactly one window was found and the old
    // entry was kept.
    QCOMPARE(int(windows.size()), 2);
    QCOMPARE(quint64(windows[1].hwnd), quint64(window.winId()));
    QCOMPARE(windows[1].rect, QRect(100, 120, 200, 150));
    const qreal r = QGuiApplication::primaryScreen()->devicePixelRatio();
    // rect is in logical pixels but rcWindow in native ones: at ratio 1.5 the latter measures 300
    // by 225.
    QCOMPARE(windows[1].info.rcWindow.size(), QSize(qRound(200 * r), qRound(150 * r)));
    std::vector<WindowInfo> none;
    // Process id 0 matches nothing, even with the on-screen filter off.
    getProcessAllWindow(0, none, false);
    QVERIFY(none.empty());
}

void TestWindowCapture::testInactiveWidgetWithoutCursor()
{
    if (!unitScale())
        QSKIP("pictures are checked at scale 1");
    Plain shared(QRect(100, 100, 200, 150), QColor(200, 30, 30));
    show(shared);
    Plain other(QRect(500, 100, 100, 100), QColor(30, 30, 200));
    show(other);
    auto picture = [this, &shared] {
        ScreenShareCaptureParams p = shareParams(2);
        p.target.widget = &shared;
        m_room->clearLogs();
        m_seenVersion = 0;
        ScreenShareCapture share(p);
        share.start();
        return nextPicture();
    };
    // The pointer's tip is put at (60, 60) in the widget, so the pixels checked at 62 and 70 lie
    // where an arrow would be drawn.
    QCursor::setPos(shared.mapToGlobal(QPoint(60, 60)));
    QTest::qWait(50);
    other.activateWindow();
    // Activation on X11 is asynchronous, so the state is polled before the picture is taken.
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    const QImage inactive = picture();
    QCOMPARE(inactive.size(), QSize(200, 150));
    QVERIFY(near(inactive.pixelColor(62, 62), QColor(200, 30, 30)));
    QVERIFY(near(inactive.pixelColor(70, 70), QColor(200, 30, 30)));
    // Active, the same widget carries the pointer.
    shared.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &shared);
    const QImage active = picture();
    // Only the activation changed between the two pictures, so a difference is put down to the
    // pointer.
    QVERIFY(active != inactive);
}

void TestWindowCapture::testCanCaptureWindowFollowsComposite()
{
    XcbDisplay display;
    QCOMPARE(ifCanCaptureWindow(), display.compositeVersion() >= 2);
}

int main(int argc, char *argv[])
{
    // Checked before QtTest sees the arguments, as it would not know this switch. The count of 4
    // is the program, the switch, x and y, matching what testOtherProcessLeftOut() passes.
    if (argc == 4 && strcmp(argv[1], "--helper-window") == 0)
        return runHelper(argc, argv);
    QApplication app(argc, argv);
    TestWindowCapture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowcapture_x11.moc"
