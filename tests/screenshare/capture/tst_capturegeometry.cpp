/*
 * Checks the arithmetic of screen capture on made-up monitor layouts and pixel buffers, so no real
 * screen is needed. The layout tests follow a rectangle from desktop coordinates into a render
 * area whose origin is the leftmost monitor edge, with scales taken relative to the smallest one.
 * The buffer tests then cut rectangles out of an output whose rows are padded, using pixels that
 * encode their own position so that a wrong row or column shows at once. Backend choice, bitmap
 * reuse and log throttling are checked beside them.
 */
#include "screenshare/capture/CaptureGeometry.h"

#include <QtTest>

using namespace CaptureGeometry;

namespace {

MonitorInfo monitor(const QRect &rect, float scale, bool primary)
{
    MonitorInfo m;
    m.rect = rect;
    m.scale = scale;
    m.primary = primary;
    return m;
}

// A primary at the origin and a secondary to its left.
QVector<MonitorInfo> leftSecondary(float primaryScale = 1.0f, float secondaryScale = 1.0f)
{
    // The primary is at index 0 and the secondary has negative x, so code that assumes a desktop
    // starting at 0 fails here.
    return { monitor(QRect(0, 0, 1920, 1080), primaryScale, true),
        monitor(QRect(-1920, 0, 1920, 1080), secondaryScale, false) };
}

// An output of 8 x 4 whose pixel (x, y) holds y * 16 + x, rows padded to 40 bytes.
QByteArray numberedOutput(int pitch = 40)
{
    // The filler marks the padding: a copy that strays into it picks up 0xeeeeeeee, which is no
    // pixel number.
    QByteArray bytes(pitch * 4, '\xee');
    for (int y = 0; y < 4; ++y) {
        auto *row = reinterpret_cast<quint32 *>(bytes.data() + y * pitch);
        // A pitch below 32 bytes holds fewer than 8 pixels, and writing all 8 would run into the
        // next row and, on the last one, past the buffer.
        for (int x = 0; x < qMin(8, pitch / 4); ++x)
            row[x] = quint32(y * 16 + x);
    }
    return bytes;
}

} // namespace

class TestCaptureGeometry : public QObject
{
    Q_OBJECT
private slots:
    void chooseBackend_data();
    void chooseBackend();
    void summarizeMonitors();
    void noMonitorKeepsDefaults();
    void monitorIndexAt_data();
    void monitorIndexAt();
    void unscaledRectangleMapsToMonitorPixels();
    void highDpiRectangleCoversWholeDevicePixels();
    void devicePixelsBackToMonitorSpace();
    void bitmapKeptOnlyForSameSizeAndMonitor_data();
    void bitmapKeptOnlyForSameSizeAndMonitor();
    void secondaryLeftOfPrimaryShiftsTheRender();
    void renderCaptureRect_data();
    void renderCaptureRect();
    void windowDestRect_data();
    void windowDestRect();
    void windowIntersectsUsesInclusiveEdges();
    void unitScalesLeaveFramesUnscaled();
    void insideRender_data();
    void insideRender();
    void cropTakesRowsAndColumnsOfTheRectangle();
    void zeroWidthTakesTheWholeOutput();
    void rectanglePastTheEdgeIsClipped();
    void rectangleOutsideTheOutputFails();
    void rowCopyNeverPassesThePitch();
    void repeatedFailureLogsFirstThenEvery200th();
};

// DWM is expected only with composition on and normal mode off, whether or not DXGI is allowed.
// Otherwise it is DXGI if allowed, else GDI.
void TestCaptureGeometry::chooseBackend_data()
{
    QTest::addColumn<bool>("composite");
    QTest::addColumn<bool>("normalMode");
    QTest::addColumn<bool>("dxgiAllowed");
    QTest::addColumn<int>("backend");
    QTest::newRow("composite") << true << false << true << int(Backend::DWM);
    QTest::newRow("composite, no dxgi") << true << false << false << int(Backend::DWM);
    QTest::newRow("normal mode") << true << true << true << int(Backend::DXGI);
    QTest::newRow("normal mode, no dxgi") << true << true << false << int(Backend::GDI);
    QTest::newRow("no composite") << false << false << true << int(Backend::DXGI);
    QTest::newRow("nothing") << false << false << false << int(Backend::GDI);
    QTest::newRow("no composite, normal mode") << false << true << true << int(Backend::DXGI);
}

void TestCaptureGeometry::chooseBackend()
{
    QFETCH(bool, composite);
    QFETCH(bool, normalMode);
    QFETCH(bool, dxgiAllowed);
    QFETCH(int, backend);
    // The namespace must be spelled out, because inside the class the slot of the same name hides
    // the free function. The same holds for the other qualified calls below.
    QCOMPARE(int(CaptureGeometry::chooseBackend(composite, normalMode, dxgiAllowed)), backend);
}

void TestCaptureGeometry::summarizeMonitors()
{
    const QVector<MonitorInfo> monitors { monitor(QRect(0, 0, 100, 100), 1.5f, false),
        monitor(QRect(100, 0, 100, 100), 1.25f, true), monitor(QRect(200, 0, 100, 100), 2.0f, true) };
    const MonitorSummary s = summarize(monitors);
    QCOMPARE(s.primaryIndex, 2); // the last primary wins
    QCOMPARE(s.primaryScale, 2.0);
    // The minimum covers the monitors flagged primary too: 1.25 comes from the second one,
    // although the third wins as primary.
    QCOMPARE(s.minScale, 1.25);
}

void TestCaptureGeometry::noMonitorKeepsDefaults()
{
    const MonitorSummary s = summarize({});
    QCOMPARE(s.primaryIndex, 0);
    QCOMPARE(s.minScale, 1.0);
    // Index 0 comes back even for an empty list, so a caller must check the list before using it
    // as an index.
    QCOMPARE(CaptureGeometry::monitorIndexAt({}, QPoint(5, 5)), 0);
    QCOMPARE(CaptureGeometry::windowDestRect(RENDER_REC_INFO(), {}, 0, QRect(0, 0, 10, 10), QPoint(), false), QRect());
}

void TestCaptureGeometry::monitorIndexAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    QTest::newRow("primary") << QPoint(10, 10) << 0;
    QTest::newRow("secondary") << QPoint(-10, 10) << 1;
    QTest::newRow("nowhere goes to the primary") << QPoint(5000, 5000) << 0;
}

void TestCaptureGeometry::monitorIndexAt()
{
    QFETCH(QPoint, point);
    QFETCH(int, index);
    QCOMPARE(CaptureGeometry::monitorIndexAt(leftSecondary(), point), index);
    // Reversing the list turns the expected index round. For the point on no monitor this proves
    // that the fallback follows the primary flag and not simply index 0.
    QVector<MonitorInfo> swapped { leftSecondary()[1], leftSecondary()[0] };
    QCOMPARE(CaptureGeometry::monitorIndexAt(swapped, point), 1 - index);
}

void TestCaptureGeometry::unscaledRectangleMapsToMonitorPixels()
{
    // The monitor's origin is taken off before scaling: (2020 - 1920) * 1.5 = 150 and 50 * 1.5 =
    // 75, while the size becomes 600 x 450.
    QCOMPARE(toMonitorPixels(QRect(2020, 50, 400, 300), QRect(1920, 0, 1280, 720), 1.5f), QRect(150, 75, 600, 450));
    QCOMPARE(toMonitorPixels(QPoint(2020, 50), QRect(1920, 0, 1280, 720), 1.5f), QPoint(150, 75));
    // Fractions are cut off, not rounded: 10 * 1.25 = 12.5 gives 12 and 3 * 1.25 = 3.75 gives 3.
    QCOMPARE(toMonitorPixels(QRect(10, 10, 3, 3), QRect(0, 0, 100, 100), 1.25f), QRect(12, 12, 3, 3));
}

void TestCaptureGeometry::highDpiRectangleCoversWholeDevicePixels()
{
    QCOMPARE(toNativeRect(QRect(100, 100, 200, 100), 1.5, QPoint(0, 0)), QRect(150, 150, 300, 150));
    // Only the distance from the screen's origin is scaled, and the origin is added back as it is:
    // 1920 + 100 * 1.5 = 2070.
    QCOMPARE(toNativeRect(QRect(2020, 50, 400, 300), 1.5, QPoint(1920, 0)), QRect(2070, 75, 600, 450));
    QCOMPARE(toNativeRect(QRect(5, 5, 10, 10), 1.0, QPoint(0, 0)), QRect(5, 5, 10, 10));
}

// The same device rectangle is divided by the scale of the monitor given: at 1.5, 150 becomes 100
// and 300 becomes 200; at 1.0 nothing changes.
void TestCaptureGeometry::devicePixelsBackToMonitorSpace()
{
    const QVector<MonitorInfo> logical { monitor(QRect(0, 0, 1280, 720), 1.5f, true) };
    QCOMPARE(fromDevicePixels(logical, QRect(150, 150, 300, 150)), QRect(100, 100, 200, 100));
    const QVector<MonitorInfo> device { monitor(QRect(0, 0, 1920, 1080), 1.0f, true) };
    QCOMPARE(fromDevicePixels(device, QRect(150, 150, 300, 150)), QRect(150, 150, 300, 150));
}

void TestCaptureGeometry::bitmapKeptOnlyForSameSizeAndMonitor_data()
{
    QTest::addColumn<bool>("monitorChanged");
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same size, same monitor") << false << QSize(400, 300) << true;
    QTest::newRow("other monitor") << true << QSize(400, 300) << false;
    QTest::newRow("other size") << false << QSize(401, 300) << false;
    // A default QSize is -1 x -1, so it can't match the wanted size and a first capture gets a new
    // bitmap.
    QTest::newRow("no bitmap") << false << QSize() << false;
}

void TestCaptureGeometry::bitmapKeptOnlyForSameSizeAndMonitor()
{
    QFETCH(bool, monitorChanged);
    QFETCH(QSize, bitmap);
    QFETCH(bool, kept);
    QCOMPARE(keepsBitmap(monitorChanged, bitmap, QSize(400, 300)), kept);
}

void TestCaptureGeometry::secondaryLeftOfPrimaryShiftsTheRender()
{
    const RENDER_REC_INFO info = renderRecInfo(leftSecondary());
    QCOMPARE(info.minX, -1920);
    // The offset is the negated minX; adding it moves the leftmost monitor to x = 0 in the render.
    QCOMPARE(info.offsetX, 1920);
    QCOMPARE(info.offsetY, 0);
    QCOMPARE(info.maxRight, 1920);
    QCOMPARE(info.secondaryDx, -1920);
    QCOMPARE(info.minScale, 1.0f);
    QCOMPARE(info.primaryRect, QRect(0, 0, 1920, 1080));
    // The render spans both monitors: 1920 to the right of the origin plus 1920 to its left, 3840
    // in width.
    QCOMPARE(renderSize(info), QSize(info.maxRight + 1920, 1080));
}

void TestCaptureGeometry::renderCaptureRect_data()
{
    QTest::addColumn<float>("primaryScale");
    QTest::addColumn<float>("secondaryScale");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("render");
    QTest::addColumn<int>("index");
    // On the primary the offset alone applies: 100 + 1920 = 2020.
    QTest::newRow("primary") << 1.0f << 1.0f << QRect(100, 50, 400, 300) << QRect(2020, 50, 400, 300) << 0;
    QTest::newRow("secondary") << 1.0f << 1.0f << QRect(-1820, 50, 400, 300) << QRect(100, 50, 400, 300) << 1;
    // Scaled by s / minScale: the secondary at 2 against a primary at 1.
    QTest::newRow("secondary scaled") << 1.0f << 2.0f << QRect(-1820, 50, 400, 300) << QRect(200, 100, 800, 600) << 1;
    QTest::newRow("primary at minimum") << 1.0f << 2.0f << QRect(100, 50, 400, 300) << QRect(2020, 50, 400, 300) << 0;
}

void TestCaptureGeometry::renderCaptureRect()
{
    QFETCH(float, primaryScale);
    QFETCH(float, secondaryScale);
    QFETCH(QRect, rect);
    QFETCH(QRect, render);
    QFETCH(int, index);
    const QVector<MonitorInfo> monitors = leftSecondary(primaryScale, secondaryScale);
    // Starts at a value that is no index, so the check below fails if the call leaves it unset.
    int monitorIndex = -1;
    QCOMPARE(CaptureGeometry::renderCaptureRect(renderRecInfo(monitors), monitors, rect, &monitorIndex), render);
    QCOMPARE(monitorIndex, index);
}

void TestCaptureGeometry::windowDestRect_data()
{
    QTest::addColumn<float>("secondaryScale");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("desktopLike");
    QTest::addColumn<QRect>("dest");
    QTest::newRow("on the primary") << 1.0f << QRect(10, 20, 300, 200) << false << QRect(1930, 20, 300, 200);
    QTest::newRow("on the secondary") << 1.0f << QRect(-1900, 20, 300, 200) << false << QRect(20, 20, 300, 200);
    // The window lies 20 from the secondary's left edge, and position and size both double: 20 * 2
    // = 40 and 300 * 2 = 600.
    QTest::newRow("secondary scaled") << 2.0f << QRect(-1900, 20, 300, 200) << false << QRect(40, 40, 600, 400);
    // The result is not clamped to the render: -2000 + 1920 = -80.
    QTest::newRow("left of every monitor") << 1.0f << QRect(-2000, 20, 300, 200) << false << QRect(-80, 20, 300, 200);
    // A desktop-like window is only shifted; the secondary's scale of 2 is not applied to it.
    QTest::newRow("desktop-like") << 2.0f << QRect(-1920, 0, 3840, 1080) << true << QRect(0, 0, 3840, 1080);
}

void TestCaptureGeometry::windowDestRect()
{
    QFETCH(float, secondaryScale);
    QFETCH(QRect, window);
    QFETCH(bool, desktopLike);
    QFETCH(QRect, dest);
    const QVector<MonitorInfo> monitors = leftSecondary(1.0f, secondaryScale);
    QCOMPARE(
        CaptureGeometry::windowDestRect(renderRecInfo(monitors), monitors, 0, window, QPoint(0, 0), desktopLike), dest);
}

void TestCaptureGeometry::windowIntersectsUsesInclusiveEdges()
{
    // QRect::right() is left + width - 1, so this rectangle ends at 149. A window starting at 149
    // shares one column and still doesn't count; one starting at 148 does.
    const QRect capture(100, 100, 50, 50);
    QVERIFY(windowIntersects(QRect(140, 140, 20, 20), capture));
    QVERIFY(!windowIntersects(QRect(0, 0, 100, 100), capture)); // ends where it begins
    QVERIFY(!windowIntersects(QRect(149, 100, 10, 10), capture)); // only its last column
    QVERIFY(windowIntersects(QRect(148, 100, 10, 10), capture));
}

void TestCaptureGeometry::unitScalesLeaveFramesUnscaled()
{
    const RENDER_REC_INFO info = renderRecInfo(leftSecondary());
    QCOMPARE(info.minScale, 1.0f);
    QCOMPARE(frameSize(QSize(400, 300), info.minScale), QSize(400, 300));
    // The factor multiplies both sides: 400 * 1.5 = 600 and 300 * 1.5 = 450.
    QCOMPARE(frameSize(QSize(400, 300), 1.5f), QSize(600, 450));
    QCOMPARE(desktopDestRect(info), QRect(0, 0, 1920, 1080));
}

void TestCaptureGeometry::insideRender_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside") << QRect(0, 0, 100, 100) << true;
    // 1820 + 100 = 1920 and 980 + 100 = 1080 just fit; one pixel further right, in the next row,
    // the rectangle no longer does.
    QTest::newRow("to the far edge") << QRect(1820, 980, 100, 100) << true;
    QTest::newRow("partly right") << QRect(1821, 0, 100, 100) << false;
    QTest::newRow("partly above") << QRect(0, -1, 100, 100) << false;
}

void TestCaptureGeometry::insideRender()
{
    QFETCH(QRect, rect);
    QFETCH(bool, inside);
    QCOMPARE(CaptureGeometry::insideRender(rect, QSize(1920, 1080)), inside);
}

void TestCaptureGeometry::cropTakesRowsAndColumnsOfTheRectangle()
{
    const QSize output(1920, 1080);
    // With 64 bytes of padding per row, a copy that steps by width * 4 instead of the pitch drifts
    // further off with each row.
    const int pitch = 1920 * 4 + 64;
    QByteArray bytes(pitch * 1080, '\0');
    for (int y = 0; y < 1080; ++y) {
        auto *row = reinterpret_cast<quint32 *>(bytes.data() + y * pitch);
        // Row in the high half and column in the low half make each pixel value unique.
        for (int x = 0; x < 1920; ++x)
            row[x] = quint32(y << 16 | x);
    }
    QByteArray frame;
    QVERIFY(copyOutputRect(
        reinterpret_cast<const uchar *>(bytes.constData()), pitch, output, QRect(150, 75, 400, 300), frame));
    QCOMPARE(frame.size(), 400 * 300 * 4);
    const auto *pixels = reinterpret_cast<const quint32 *>(frame.constData());
    // The four corners of the cut: columns 150 to 150 + 399 = 549 and rows 75 to 75 + 299 = 374.
    // The frame itself is packed at 400 pixels a row, without padding.
    QCOMPARE(pixels[0], quint32(75 << 16 | 150));
    QCOMPARE(pixels[399], quint32(75 << 16 | 549));
    QCOMPARE(pixels[299 * 400], quint32(374 << 16 | 150));
    QCOMPARE(pixels[299 * 400 + 399], quint32(374 << 16 | 549));
}

void TestCaptureGeometry::zeroWidthTakesTheWholeOutput()
{
    const QByteArray bytes = numberedOutput();
    QByteArray frame;
    QVERIFY(
        copyOutputRect(reinterpret_cast<const uchar *>(bytes.constData()), 40, QSize(8, 4), QRect(0, 0, 0, 0), frame));
    // An empty rectangle stands for the full 8 x 4 output, giving 128 bytes; the last pixel is 3 *
    // 16 + 7 = 55.
    QCOMPARE(frame.size(), 8 * 4 * 4);
    QCOMPARE(reinterpret_cast<const quint32 *>(frame.constData())[3 * 8 + 7], quint32(3 * 16 + 7));
}

void TestCaptureGeometry::rectanglePastTheEdgeIsClipped()
{
    const QByteArray bytes = numberedOutput();
    // Starts with old bytes in the frame, which must not survive into the result.
    QByteArray frame(4, 'x');
    QVERIFY(
        copyOutputRect(reinterpret_cast<const uchar *>(bytes.constData()), 40, QSize(8, 4), QRect(6, 2, 4, 4), frame));
    // The frame keeps the requested 4 x 4 size although only columns 6 to 7 and rows 2 to 3 lie on
    // the output; the other pixels are opaque black.
    QCOMPARE(frame.size(), 4 * 4 * 4);
    const auto *p = reinterpret_cast<const quint32 *>(frame.constData());
    QCOMPARE(p[0], quint32(2 * 16 + 6));
    QCOMPARE(p[1], quint32(2 * 16 + 7));
    QCOMPARE(p[2], 0xff000000u); // right of the output: black
    QCOMPARE(p[4 + 1], quint32(3 * 16 + 7));
    QCOMPARE(p[2 * 4], 0xff000000u); // below the output: black
    QCOMPARE(p[3 * 4 + 3], 0xff000000u);
}

// Without any overlap the call returns false instead of giving a black frame. Column 8 is the
// first past the output, and -4 with width 4 ends at -1. Null data is refused as well.
void TestCaptureGeometry::rectangleOutsideTheOutputFails()
{
    const QByteArray bytes = numberedOutput();
    QByteArray frame;
    QVERIFY(
        !copyOutputRect(reinterpret_cast<const uchar *>(bytes.constData()), 40, QSize(8, 4), QRect(8, 0, 4, 4), frame));
    QVERIFY(!copyOutputRect(
        reinterpret_cast<const uchar *>(bytes.constData()), 40, QSize(8, 4), QRect(-4, 0, 4, 4), frame));
    QVERIFY(!copyOutputRect(nullptr, 40, QSize(8, 4), QRect(0, 0, 4, 4), frame));
}

void TestCaptureGeometry::rowCopyNeverPassesThePitch()
{
    // A pitch shorter than the output's row: only the pitch is read.
    const QByteArray bytes = numberedOutput(24);
    QByteArray frame;
    QVERIFY(
        copyOutputRect(reinterpret_cast<const uchar *>(bytes.constData()), 24, QSize(8, 4), QRect(0, 0, 8, 1), frame));
    const auto *p = reinterpret_cast<const quint32 *>(frame.constData());
    QCOMPARE(p[5], quint32(5));
    QCOMPARE(p[6], 0xff000000u);
}

void TestCaptureGeometry::repeatedFailureLogsFirstThenEvery200th()
{
    // The caller owns the counter and the call advances it, so it has to outlive the run of
    // failures being counted.
    int counter = 0;
    QList<int> logged;
    for (int n = 1; n <= 450; ++n) {
        if (logRepeatedFailure(counter))
            logged << n;
    }
    QCOMPARE(logged, (QList<int> { 1, 201, 401 }));
}

// Runs without a GUI application object; the tests use only value types such as QRect and
// QByteArray.
QTEST_GUILESS_MAIN(TestCaptureGeometry)
#include "tst_capturegeometry.moc"
