// The screen back ends against a real X server. Which one a run gets depends
// on the server's extensions (KIV_EXPECT_BACKEND names it); tests of another
// back end skip.
#include "screenshare/capture/DWMScreenCapture.h"
#include "screenshare/capture/DXGICapture.h"
#include "screenshare/capture/ScreenShareCapture.h"

#include "../ScreenShareTestSupport.h"
#include "DesktopWindows.h"
#include "KivSettings.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"
#include "XcbDisplay.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace ScreenShareTest;

namespace {

// init() opens the classroom with these two ids and params() puts the same ones into the sender;
// they have to agree.
const quint64 kCid = 900;
const quint64 kUid = 77;
// Inside the first quarter of a 200 x 100 pattern, away from its grid lines.
const QPoint kInside(31, 13);

// Equal but for what scaling blends in.
bool near(const QColor &a, const QColor &b)
{
    // A channel may be off by 8: red 200 matches 208 but not 209. Alpha is not compared.
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// A frameless top-level with four coloured quarters and a one-pixel grid,
// so that a shifted or scaled read shows.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(const QRect &geometry, QColor base = QColor(200, 30, 30))
        : QWidget(nullptr, Qt::FramelessWindowHint), m_base(base)
    {
        setGeometry(geometry);
    }
    void setBase(const QColor &c)
    {
        m_base = c;
        // Paints at once instead of queueing an update, so the new colour has been drawn when
        // setBase returns. The server may still need a moment to process it.
        repaint();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int w = width() / 2;
        const int h = height() / 2;
        p.fillRect(0, 0, w, h, m_base);
        // The right and lower quarters take what is left over, so odd sizes leave no uncovered
        // strip.
        p.fillRect(w, 0, width() - w, h, QColor(30, 180, 40));
        p.fillRect(0, h, w, height() - h, QColor(40, 60, 210));
        p.fillRect(w, h, width() - w, height() - h, QColor(230, 220, 40));
        p.setPen(Qt::white);
        // Lines fall on x = 7, 23, 39 and on, and on y = 5, 21, 37 and on. The probe point (31,
        // 13) lies 8 pixels from the nearest line both ways, which leaves room for the blending of
        // a scaled read.
        for (int x = 7; x < width(); x += 16)
            p.drawLine(x, 0, x, height());
        for (int y = 5; y < height(); y += 16)
            p.drawLine(0, y, width(), y);
    }

private:
    QColor m_base;
};

ScreenShareCaptureParams params(const QRect &rect)
{
    ScreenShareCaptureParams p;
    p.captureRect = rect;
    p.tileSize = rect.size(); // one block: the whole picture
    p.cid = kCid;
    p.uid = kUid;
    p.target.mode = 0;
    // PNG is lossless, so the tests may compare decoded pixels for equality.
    p.fileFormat = QStringLiteral("PNG");
    p.maxImageSize = QSize(4096, 4096);
    return p;
}

QString expectedBackend()
{
    // Empty when the variable is not set. Then slotIs() is false for each name, the tests for the
    // DWM slot skip, and backendFollowsTheServer fails, as the name it finds is never empty.
    return qEnvironmentVariable("KIV_EXPECT_BACKEND");
}

bool unitScale()
{
    // At a ratio of 1 logical and device pixels coincide and pictures can be compared pixel by
    // pixel. At other ratios they are resampled and only near() applies.
    return QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0;
}

void show(QWidget &w)
{
    w.show();
    // A failure here is recorded but returns from this helper only, not from the calling test.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
}

// A 24 x 24 pointer of one colour, its hot spot top-left.
QCursor magentaCursor()
{
    QPixmap shape(24, 24);
    // With the hot spot at the top-left, the pixel under the pointer and the 23 to its right and
    // below are the cursor's.
    shape.fill(QColor(255, 0, 255));
    return QCursor(shape, 0, 0);
}

// Moves the pointer as a device would, to device pixels of the root.
void movePointer(const QPoint &devicePosition)
{
    XcbDisplay display;
    // The zero detail makes the motion absolute. Positions are device pixels, so callers holding
    // logical points convert them with toDevice() first.
    xcb_test_fake_input(display.connection(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, display.root(),
        qint16(devicePosition.x()), qint16(devicePosition.y()), 0);
    // xcb buffers requests; without the flush the wait below could pass before the server has seen
    // the motion.
    xcb_flush(display.connection());
    QTest::qWait(50);
}

QPoint toDevice(const QPoint &logical)
{
    // QPoint rounds after multiplying: (150, 130) at a ratio of 1.5 becomes (225, 195).
    return logical * QGuiApplication::primaryScreen()->devicePixelRatio();
}

// A plain X window of one colour, out of Qt's reach, so that the window
// manager's properties the test sets stay as set.
class RawWindow
{
public:
    RawWindow(const QRect &logical, quint32 rgb)
    {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        // X knows device pixels only. At a ratio of 1.5 the rectangle (400, 300) 200 x 100 becomes
        // (600, 450) 300 x 150, the area a Qt window of the same logical geometry covers.
        const QRect rect(logical.topLeft() * ratio, logical.size() * ratio);
        xcb_connection_t *c = m_display.connection();
        m_window = xcb_generate_id(c);
        // The values have to follow the order of the mask bits: background pixel first, then
        // override-redirect. The server fills the window with the background itself, so no paint
        // handler is needed, and override-redirect keeps the window manager from handling the
        // window.
        const quint32 values[] = { rgb, 1 };
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, m_display.root(), qint16(rect.x()), qint16(rect.y()),
            quint16(rect.width()), quint16(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
            XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    }
    ~RawWindow()
    {
        // The body runs before the members are destroyed, so m_display is still connected here.
        xcb_destroy_window(m_display.connection(), m_window);
        xcb_flush(m_display.connection());
    }
    void setCardinals(const char *property, const char *type, QVector<quint32> values)
    {
        // Not flushed here: the request goes out at the latest with the flush in map(). X handles
        // one connection's requests in order, so a property set before map() is in place when the
        // window appears.
        xcb_change_property(m_display.connection(), XCB_PROP_MODE_REPLACE, m_window, m_display.atom(property),
            m_display.atom(type), 32, quint32(values.size()), values.constData());
    }
    quint32 atom(const char *name) { return m_display.atom(name); }
    HWND id() const { return HWND(m_window); }
    void map()
    {
        xcb_map_window(m_display.connection(), m_window);
        xcb_flush(m_display.connection());
    }

private:
    XcbDisplay m_display;
    xcb_window_t m_window = 0;
};

} // namespace

class TestScreenCaptureX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest runs init and cleanup around each test and each data row, so the rows share no room,
    // clock or version.
    void init();
    void cleanup();

    void backendFollowsTheServer();
    void normalModeFlagLeavesTheDwmSlot();
    void pictureIsTheNativeRectangle();
    void dxgiGivesPicturesOnlyForChanges();
    void cursorPictureIsThePointers();
    void pointerIsDrawnIntoTheGrab_data();
    void pointerIsDrawnIntoTheGrab();
    void filterWindowNeverShows();
    void hiddenWindowsAreSkipped_data();
    void hiddenWindowsAreSkipped();
    void destroyingOneCaptureKeepsTheOtherRunning();
    void quittingJoinsTheWorker();
    void composedFrameIsBlackOnlyWhereNoWindowDraws();

private:
    // The next picture the sender hands over (one block, PNG); null when none
    // comes within the time.
    QImage nextPicture(quint32 screenId = 0, int timeoutMs = 3000);
    // Pictures until one shows the colour inside its first quarter.
    bool waitForColour(const QColor &colour, quint32 screenId = 0);
    // Answers from what the run was told to expect, not from what was detected.
    // backendFollowsTheServer is the test that ties the two together.
    bool slotIs(const char *backend) const { return expectedBackend() == QLatin1String(backend); }

    // Declared before the clock, whose hook uses the room: members are destroyed in reverse order,
    // so the clock goes first, as in cleanup().
    std::unique_ptr<LoopbackClassroom> m_room;
    std::unique_ptr<ManualClock> m_clock;
    // Passed by pointer to nextOneBlockPicture, so it carries over from one nextPicture call to
    // the next within a test.
    quint32 m_seenVersion = 0;
};

void TestScreenCaptureX11::initTestCase()
{
    // QtTest runs no test at all when initTestCase fails, so a session without X11 stops here.
    QVERIFY(XcbDisplay::sessionIsX11());
    // Parks the pointer in the corner, away from the grabbed rectangles, because the pointer is
    // drawn into the pictures. On a 1920 x 1080 screen it goes to (1917, 1077).
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
}

void TestScreenCaptureX11::init()
{
    m_room = std::make_unique<LoopbackClassroom>(kCid);
    m_room->makeCurrent();
    m_room->setJoiningUser(kUid);
    m_clock = std::make_unique<ManualClock>();
    // Delivers what is waiting in the room before a timer fires, so that the sender's next step
    // sees the answers to its last one.
    m_clock->setBeforeFire([this] { m_room->flush(); });
    m_seenVersion = 0;
    // Undoes normalModeFlagLeavesTheDwmSlot, which sets the flag and does not put it back.
    KivSettings::instance(QString())->setSetting(QStringLiteral("MulScreenSharingNormalMode"), false);
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
}

void TestScreenCaptureX11::cleanup()
{
    // The clock's hook dereferences m_room, so the clock has to go first.
    m_clock.reset();
    m_room.reset();
}

QImage TestScreenCaptureX11::nextPicture(quint32 screenId, int timeoutMs)
{
    return nextOneBlockPicture(*m_clock, *m_room, screenId, &m_seenVersion, timeoutMs);
}

bool TestScreenCaptureX11::waitForColour(const QColor &colour, quint32 screenId)
{
    // A null picture uses up one of the five tries, so with the default time the wait ends after
    // about 15 seconds at most.
    for (int i = 0; i < 5; ++i) {
        const QImage picture = nextPicture(screenId);
        if (!picture.isNull() && near(picture.pixelColor(kInside), colour))
            return true;
    }
    return false;
}

void TestScreenCaptureX11::backendFollowsTheServer()
{
    // Created before the sender, since the back end is chosen and logged while the sender is
    // constructed.
    MessageCapture log;
    auto p = params(QRect(0, 0, 64, 64));
    ScreenShareCapture capture(p);
    const bool dwm = log.contains(QtInfoMsg, QStringLiteral("Use DWM capture."));
    const bool dxgi = log.contains(QtInfoMsg, QStringLiteral("Use DXGI capture."));
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("Start to enumerate monitors")));
    QVERIFY(log.containsPart(QtInfoMsg, QStringLiteral("Aero IsAeroEnabled ")));
    QVERIFY(log.containsPart(QtInfoMsg, QStringLiteral("Monitor flag 0x1 left 0 top 0 width ")));
    QVERIFY(log.containsPart(QtInfoMsg, QStringLiteral("Monitor horzres ")));
    // GDI is recognised by the absence of both other messages.
    const QString got = dwm ? QStringLiteral("DWM") : dxgi ? QStringLiteral("DXGI") : QStringLiteral("GDI");
    QCOMPARE(got, expectedBackend());
    QCOMPARE(capture.IsAeroEnabled(), slotIs("DWM"));
    if (slotIs("GDI"))
        QVERIFY(log.containsPart(QtInfoMsg, QStringLiteral("Screenshare capture rect ")));
    KIV_VERIFY_NO_PROBLEMS(log);
}

void TestScreenCaptureX11::normalModeFlagLeavesTheDwmSlot()
{
    if (!slotIs("DWM"))
        QSKIP("the server lacks Composite");
    // Has to be set before the sender is constructed, when the back end is picked. The server
    // could do DWM here, yet the choice must fall to DXGI and not further down.
    KivSettings::instance(QString())->setSetting(QStringLiteral("MulScreenSharingNormalMode"), true);
    MessageCapture log;
    auto p = params(QRect(0, 0, 64, 64));
    ScreenShareCapture capture(p);
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("Use DXGI capture.")));
    QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("Use DWM capture.")));
}

void TestScreenCaptureX11::pictureIsTheNativeRectangle()
{
    const QRect rect(100, 100, 200, 100);
    PatternWindow window(rect);
    show(window);
    MessageCapture log;
    auto p = params(rect);
    ScreenShareCapture capture(p);
    capture.start();
    QImage picture = nextPicture();
    // A composed frame may predate the new window's first paint: a later one shows it.
    for (int i = 0; i < 5 && !near(picture.pixelColor(kInside), QColor(200, 30, 30)); ++i) {
        const QImage next = nextPicture();
        // A null picture is dropped, so the last real one stays for the checks below.
        if (!next.isNull())
            picture = next;
    }
    QCOMPARE(picture.size(), rect.size());
    if (unitScale()) {
        // QImage equality also compares formats, so the grabbed widget is brought to RGB32 first.
        QCOMPARE(picture, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    } else {
        // The device rectangle was read and brought back to the logical size.
        if (!slotIs("DWM")) {
            // This is (100, 100) 200 x 100 times 1.5, so scaled runs are expected to use a ratio
            // of 1.5.
            const QString native = QStringLiteral("QRect(150,150 300x150)");
            QVERIFY2(log.containsPart(QtInfoMsg, native), qPrintable(log.messages(QtInfoMsg).join('\n')));
        }
        QVERIFY(near(picture.pixelColor(kInside), QColor(200, 30, 30)));
        // One probe for each quarter, again 8 pixels from the grid: x = 127 lies between the lines
        // at 119 and 135, and y = 77 between those at 69 and 85.
        QVERIFY(near(picture.pixelColor(127, 13), QColor(30, 180, 40)));
        QVERIFY(near(picture.pixelColor(31, 77), QColor(40, 60, 210)));
        QVERIFY(near(picture.pixelColor(127, 77), QColor(230, 220, 40)));
    }
    KIV_VERIFY_NO_PROBLEMS(log);
}

void TestScreenCaptureX11::dxgiGivesPicturesOnlyForChanges()
{
    // DXGICapture is built directly below, so this test also runs where the sender itself would
    // pick DWM.
    if (slotIs("GDI"))
        QSKIP("the server lacks MIT-SHM or DAMAGE");
    const QRect rect(100, 100, 200, 100);
    PatternWindow window(rect);
    show(window);
    // Lets the window's first painting settle. Damage that arrived late would count as a change
    // and make the second GetImage succeed.
    QTest::qWait(200);
    DXGICaptureParams dp;
    dp.drawCursor = false;
    dp.rect = QRect(toDevice(rect.topLeft()), rect.size() * QGuiApplication::primaryScreen()->devicePixelRatio());
    dp.monitor = QGuiApplication::primaryScreen();
    DXGICapture dxgi(dp);
    QVERIFY(dxgi.Init());
    QImage picture;
    // The first grab gives a picture although nothing has changed since Init; the later ones need
    // a change.
    QVERIFY(dxgi.GetImage(picture));
    QCOMPARE(picture.size(), dp.rect.size());
    if (unitScale())
        QCOMPARE(picture, window.grab().toImage().convertToFormat(QImage::Format_RGB32));

    MessageCapture log;
    QImage unchanged;
    QVERIFY(!dxgi.GetImage(unchanged));
    QVERIFY(unchanged.isNull());
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("DXGI capture AcquireNextFrame failed 887a0027")));
    QVERIFY(log.contains(QtInfoMsg, QStringLiteral("DXGI GetImage failed.")));

    window.setBase(QColor(10, 10, 10));
    QTest::qWait(50);
    QVERIFY(dxgi.GetImage(picture));
    // (2, 2) lies left of and above the first grid lines, so it shows the plain base colour.
    QCOMPARE(picture.pixelColor(2, 2), QColor(10, 10, 10));
    // One grab uses up the change, so a second one has nothing new to give.
    QVERIFY(!dxgi.GetImage(picture));

    // (5, 5) is outside the rectangle and drawCursor is off, yet the pointer's motion alone counts
    // as a new frame.
    movePointer(QPoint(5, 5));
    QVERIFY(dxgi.GetImage(picture));
    QVERIFY(!dxgi.GetImage(picture));
}

void TestScreenCaptureX11::cursorPictureIsThePointers()
{
    const QRect rect(100, 100, 200, 100);
    PatternWindow window(rect);
    window.setCursor(magentaCursor());
    show(window);
    // A cursor belongs to the window under the pointer, so the pointer has to be inside the window
    // before the system cursor is read.
    movePointer(toDevice(QPoint(150, 130)));
    XcbDisplay display;
    const QImage cursor = systemCursorImage(display);
    QCOMPARE(cursor.size(), QSize(24, 24));
    QCOMPARE(cursor.pixelColor(12, 12), QColor(255, 0, 255));
}

void TestScreenCaptureX11::pointerIsDrawnIntoTheGrab_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::newRow("inside") << QPoint(150, 130);
    // The rectangle starts at (100, 100) and is 200 x 100, so (299, 199) is its last pixel.
    QTest::newRow("on the bottom-right edge") << QPoint(299, 199);
}

void TestScreenCaptureX11::pointerIsDrawnIntoTheGrab()
{
    if (!unitScale())
        QSKIP("the scaled runs check the rectangles");
    QFETCH(QPoint, pointer);
    const QRect rect(100, 100, 200, 100);
    PatternWindow window(rect);
    window.setCursor(magentaCursor());
    show(window);
    movePointer(pointer);
    auto p = params(rect);
    ScreenShareCapture capture(p);
    capture.start();
    const QImage picture = nextPicture();
    QCOMPARE(picture.size(), rect.size());
    const QPoint at = pointer - rect.topLeft();
    QCOMPARE(picture.pixelColor(at), QColor(255, 0, 255));
    // For the inside row, 50 + 5 is still in the picture. For the edge row, 199 + 5 is not, and
    // only the cursor's hot spot can be seen.
    if (at.x() + 5 < rect.width())
        QCOMPARE(picture.pixelColor(at + QPoint(5, 5)), QColor(255, 0, 255));
    // The disc around it, above and left of the cursor.
    const QColor disc = picture.pixelColor(at - QPoint(5, 5));
    const QColor plain = window.grab().toImage().pixelColor(at - QPoint(5, 5));
    // The disc has to darken red clearly and must not take away green. On the red quarter (200,
    // 30, 30) this means red below 160 and green at least 30; on the yellow one, where the edge
    // row looks, red below 190 and green at least 220.
    QVERIFY2(disc.red() < plain.red() - 40 && disc.green() >= plain.green(),
        qPrintable(disc.name() + QLatin1Char(' ') + plain.name()));
}

void TestScreenCaptureX11::filterWindowNeverShows()
{
    if (!slotIs("DWM"))
        QSKIP("the server lacks Composite");
    const QRect rect(400, 300, 200, 100);
    auto p = params(rect);
    ScreenShareCapture capture(p);
    capture.start();
    QVERIFY(!nextPicture().isNull()); // the worker composes

    PatternWindow beneath(rect);
    show(beneath);
    // Shown after beneath and with the same rectangle, so it hides beneath entirely until it is
    // filtered.
    PatternWindow over(rect, QColor(20, 20, 240));
    show(over);
    QVERIFY(waitForColour(QColor(20, 20, 240)));
    // The filtered window must reveal what lies under it instead of leaving a hole. Both this
    // change and the one back take effect on a running capture.
    capture.changeFilterWidgets({ &over });
    QVERIFY(waitForColour(QColor(200, 30, 30)));
    capture.changeFilterWidgets({});
    QVERIFY(waitForColour(QColor(20, 20, 240)));
}

void TestScreenCaptureX11::hiddenWindowsAreSkipped_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("shown");
    QTest::newRow("mapped") << QString() << true;
    QTest::newRow("WM_STATE iconic") << QStringLiteral("iconic") << false;
    QTest::newRow("_NET_WM_STATE_HIDDEN") << QStringLiteral("hidden") << false;
    QTest::newRow("unmapped") << QStringLiteral("unmapped") << false;
}

void TestScreenCaptureX11::hiddenWindowsAreSkipped()
{
    if (!slotIs("DWM"))
        QSKIP("the server lacks Composite");
    QFETCH(QString, how);
    QFETCH(bool, shown);
    const QRect rect(400, 300, 200, 100);
    PatternWindow beneath(rect);
    show(beneath);
    RawWindow top(rect, 0xfafafa);
    // The first value marks the window as iconic, the second names no icon window. The window is
    // still mapped in this row and the next, so the property alone has to hide it.
    if (how == QLatin1String("iconic"))
        top.setCardinals("WM_STATE", "WM_STATE", { 3, 0 });
    else if (how == QLatin1String("hidden"))
        top.setCardinals("_NET_WM_STATE", "ATOM", { top.atom("_NET_WM_STATE_HIDDEN") });
    if (how != QLatin1String("unmapped"))
        top.map();
    QTest::qWait(200); // frames composed before the change have gone out
    auto p = params(rect);
    ScreenShareCapture capture(p);
    capture.start();
    // 0xfafafa is (250, 250, 250), the colour of the upper window. If that one is skipped, the red
    // quarter of the pattern beneath shows.
    QVERIFY(waitForColour(shown ? QColor(250, 250, 250) : QColor(200, 30, 30)));
}

void TestScreenCaptureX11::composedFrameIsBlackOnlyWhereNoWindowDraws()
{
    if (!slotIs("DWM"))
        QSKIP("the server lacks Composite");
    if (!unitScale())
        QSKIP("the layers are placed in device pixels");
    XcbDisplay display;
    DesktopWindows desktop(display);
    // Without redirection the server keeps no contents for covered parts of a window, and there
    // would be nothing to read for them.
    QVERIFY(desktop.isRedirected());
    // Red covers x 20 to 119 and y 20 to 79, green x 60 to 159 and y 40 to 99; they overlap from
    // (60, 40) to (119, 79).
    RawWindow red(QRect(20, 20, 100, 60), 0xff0000);
    RawWindow green(QRect(60, 40, 100, 60), 0x00ff00);
    red.map();
    green.map();
    const auto layer = [](HWND window, const QRect &rect) {
        ComposedLayer l;
        l.window.window = window;
        l.window.rect = rect;
        l.window.visible = true;
        l.live = true;
        l.dest = rect;
        return l;
    };
    // Bottom first; the middle one names no window and cannot be read.
    const QVector<ComposedLayer> layers { layer(red.id(), QRect(20, 20, 100, 60)),
        layer(HWND(0x7ffffff0), QRect(0, 0, 110, 110)), layer(green.id(), QRect(60, 40, 100, 60)) };
    // The frame does not start at the origin, so desktop point (x, y) is picture pixel (x - 10, y
    // - 10), which is why the probes subtract 10.
    const QRect frame(10, 10, 200, 120);
    const auto raw = [](const QImage &image, int x, int y) {
        // Reads the stored 32 bits. QImage::pixel reports an RGB32 pixel as opaque whatever its
        // top byte is, so it would not show a missing alpha.
        return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
    };
    QImage composed;
    // The comma expression composes a new frame on each try and then reads (150, 90), which only
    // green covers. Raw windows give no exposure signal to wait for, hence the polling.
    QTRY_VERIFY_WITH_TIMEOUT(
        (composeLayers(desktop, layers, frame, composed), raw(composed, 150 - 10, 90 - 10)) == 0xff00ff00u, 30000);
    QCOMPARE(composed.size(), frame.size());
    QCOMPARE(raw(composed, 30 - 10, 30 - 10), 0xffff0000u); // the red window alone
    QCOMPARE(raw(composed, 70 - 10, 50 - 10), 0xff00ff00u); // green over red
    QCOMPARE(raw(composed, 15 - 10, 100 - 10), 0xff000000u); // only the unread layer: black
    QCOMPARE(raw(composed, 180 - 10, 20 - 10), 0xff000000u); // no layer at all
    QCOMPARE(raw(composed, 199, 119), 0xff000000u);
}

void TestScreenCaptureX11::destroyingOneCaptureKeepsTheOtherRunning()
{
    if (!slotIs("DWM"))
        QSKIP("the server lacks Composite");
    const QRect rect(400, 300, 200, 100);
    PatternWindow window(rect);
    show(window);
    auto p = params(rect);
    auto first = std::make_unique<ScreenShareCapture>(p);
    // screenIdHigh is left at its default, so the second sender's pictures arrive under id 2, the
    // id the waits below ask for.
    p.screenIdLow = 2;
    ScreenShareCapture second(p);
    first->start();
    second.start();
    // Makes sure the second capture delivers before the first one goes away.
    QVERIFY(waitForColour(QColor(200, 30, 30), 2));
    first.reset();
    // A new colour, because pictures composed before the reset could still show the old one.
    window.setBase(QColor(0, 120, 120));
    QVERIFY(waitForColour(QColor(0, 120, 120), 2));
}

void TestScreenCaptureX11::quittingJoinsTheWorker()
{
    if (!slotIs("DWM"))
        QSKIP("the server lacks Composite");
    auto p = params(QRect(0, 0, 64, 64));
    ScreenShareCapture capture(p);
    // A QPointer turns null when the thread object is deleted, so the last check holds whether the
    // thread was deleted or only finished.
    QPointer<QThread> thread = DWMScreenCapture::workerThread();
    QVERIFY(thread);
    QVERIFY(thread->isRunning());
    // Emits the signal in place without ending the application. The direct connection means that
    // the handlers have run when the call returns, so the worker must be gone by the next line.
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(!DWMScreenCapture::workerThread());
    QVERIFY(!thread || thread->isFinished());
}

int main(int argc, char **argv)
{
    // The attribute only works when set before the application object exists, which is why this
    // test has a main of its own.
    if (qEnvironmentVariableIsSet("KIV_TEST_HIGHDPI"))
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    TestScreenCaptureX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screencapture_x11.moc"
