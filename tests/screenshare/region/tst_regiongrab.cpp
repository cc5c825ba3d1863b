/*
 * Tests the region grab against a real X screen, from selection to delivered picture. A pattern
 * window gives screen pixels a colour computed from their position, so a picture's corners reveal
 * which area was cut. The overlay selects an area and, when the process counts as DPI aware, asks
 * the worker program for the measured screen area to scale the cut by; the result goes out by
 * signal and to the clipboard. Setting, environment variable, worker script and record files are
 * shared by the tests, so init() and cleanup() reset them around each one. The static KivGrab
 * helpers are also checked directly.
 */
#include "screenshare/region/KivGrabWidget.h"

#include "KivSettings.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Pixel (x, y) of the screen shows this colour while the pattern window is up.
QRgb patternColor(int x, int y)
{
    return qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8));
}

// Blocks of one colour each, whose insides stay exact through the scaling of
// a scaled screen; none of them is grey or black like the overlay.
constexpr int kBlock = 16;

// Keeps red and green at 64 or more and blue at 128 or more. Block (7, 5) gives red 64 + 161 =
// 225, green 64 + 205 % 192 = 77 and blue 128 + 2 * 13 = 154.
QRgb blockColor(int x, int y)
{
    const int bx = x / kBlock;
    const int by = y / kBlock;
    return qRgb(64 + (bx * 23) % 192, 64 + (by * 41) % 192, 128 + ((bx ^ by) * 13) % 128);
}

// Covers the primary screen with a picture computed once in the constructor, one colour per
// logical pixel. Bypassing the window manager keeps it at (0, 0) without decoration, so widget and
// screen coordinates agree.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(QRgb (*color)(int, int) = patternColor)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        const QSize size = QGuiApplication::primaryScreen()->size();
        m_picture = QImage(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            // Format_RGB32 stores one QRgb per pixel, which allows writing whole rows directly
            // instead of calling setPixel some two million times at 1920 x 1080.
            auto *row = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = color(x, y);
        }
        setGeometry(QRect(QPoint(0, 0), size));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};

QString workerPath()
{
    // The name ends in .exe on this platform too; the script behind it runs through its #! line.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Snapgrab-worker.exe");
}

} // namespace

// The region grab under Xvfb (1920 x 1080): the measuring worker beside the
// executable is a script that prints what a test gives it and records its
// arguments and environment.
class TestRegionGrab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testCanGrabOnScreens_data();
    void testCanGrabOnScreens();
    void testDpiAware_data();
    void testDpiAware();
    void testParseWorkerArea_data();
    void testParseWorkerArea();
    void testScaleFactor();
    void testSaveCutsScaledSelection_data();
    void testSaveCutsScaledSelection();
    void testWorkerNotStartedWhenNotDpiAware();
    void testCompatLayerNeverReachesWorker();
    void testEnterDelivers();
    void testCancelDeliversNothing_data();
    void testCancelDeliversNothing();
    void testPlacesOverDesktop();
    void testRealWorkerPrintsScreen_data();
    void testRealWorkerPrintsScreen();
    void testCutScreenPicture_data();
    void testCutScreenPicture();
    void testDeliversScreenBeneathOverlay();

private:
    void writeWorker(const QByteArray &output);
    QStringList recorded(const char *file) const;
    KivGrabWidget *selectBorderFree(const QRect &r);

    std::unique_ptr<MessageCapture> m_messages;
    std::unique_ptr<PatternWindow> m_pattern;
    // Turns null when the overlay deletes itself after delivering or cancelling. Tests wait for
    // that, and cleanup() can delete it either way.
    QPointer<KivGrabWidget> m_widget;
    // Directory where the worker script leaves args.txt and env.txt.
    QDir m_records;
};

void TestRegionGrab::initTestCase()
{
    // Grabbing the screen and stacking windows here rely on X11, so another platform plugin must
    // fail at once. The size is compared in device pixels, which stay 1920 x 1080 at whatever
    // scale Qt runs.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(QSizeF(screen->size()) * screen->devicePixelRatio(), QSizeF(1920, 1080));
    m_records = QDir(QDir::tempPath());
}

void TestRegionGrab::init()
{
    // The scaled runs are for what holds at every scale; the rest is written for 1920 x 1080 logical pixels.
    static const QStringList anyScale { QStringLiteral("testDeliversScreenBeneathOverlay") };
    if (!qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0)
        && !anyScale.contains(QString::fromLatin1(QTest::currentTestFunction())))
        QSKIP("written for an unscaled screen");
    m_messages = std::make_unique<MessageCapture>();
    // Tests start DPI aware through the setting alone; those that need something else change it
    // themselves.
    qunsetenv("__COMPAT_LAYER");
    KivSettings::instance(QString())->setSetting(QStringLiteral("DpiAdapt"), true);
    // Old records must go, because a test takes a missing args.txt as proof that the worker was
    // not started.
    QFile::remove(m_records.filePath(QStringLiteral("args.txt")));
    QFile::remove(m_records.filePath(QStringLiteral("env.txt")));
}

void TestRegionGrab::cleanup()
{
    // The overlay goes first, while the pattern window still exists and the message capture still
    // listens.
    delete m_widget.data();
    m_pattern.reset();
    // Without this, the script of one test would answer in the next, and the "no worker" row would
    // find one.
    QFile::remove(workerPath());
    KivSettings::instance(QString())->setSetting(QStringLiteral("DpiAdapt"), false);
    qunsetenv("__COMPAT_LAYER");
    QCOMPARE(m_messages->problems(), QStringList());
    m_messages.reset();
}

// Creates a shell script that writes its arguments one per line, dumps its environment and prints
// output without a newline. The output is placed between single quotes, so it must not contain one
// itself.
void TestRegionGrab::writeWorker(const QByteArray &output)
{
    QFile file(workerPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray dir = m_records.absolutePath().toLocal8Bit();
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + dir + "/args.txt'\nenv > '" + dir + "/env.txt'\nprintf '%s' '"
        + output + "'\n");
    // Closing flushes the script to disk, and the execute bit makes it startable; both must be
    // done before the overlay runs it.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A file that cannot be opened gives an empty list, which tests read as "worker not started".
// Empty parts are dropped, among them the one after the last newline.
QStringList TestRegionGrab::recorded(const char *name) const
{
    QFile file(m_records.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An overlay over the desktop whose selection, less its border, is r.
KivGrabWidget *TestRegionGrab::selectBorderFree(const QRect &r)
{
    m_widget = new KivGrabWidget;
    m_widget->loadBackgroundPixmap();
    // Adds the 2 pixel border on each side: (100, 100) 200 x 100 becomes (98, 98) 204 x 104. The
    // release goes to (302, 202), one past the last pixel, because the selection's size is the
    // difference of the two points. Areas under 32 x 32 would be raised to the minimum and no
    // longer match r.
    const QRect outer = r.adjusted(-2, -2, 2, 2);
    QTest::mousePress(m_widget, Qt::LeftButton, Qt::NoModifier, outer.topLeft());
    QTest::mouseRelease(
        m_widget, Qt::LeftButton, Qt::NoModifier, outer.topLeft() + QPoint(outer.width(), outer.height()));
    return m_widget;
}

// Mixed ratios matter only to a DPI aware process. A difference of 1e-14 counts as equal and 1e-9
// does not, which fits the relative tolerance of qFuzzyCompare for doubles, about 1e-12. The row
// with three screens shows that the comparison does not stop after the second.
void TestRegionGrab::testCanGrabOnScreens_data()
{
    QTest::addColumn<bool>("dpiAware");
    QTest::addColumn<QVector<double>>("ratios");
    QTest::addColumn<bool>("expected");
    QTest::newRow("not aware, mixed") << false << QVector<double> { 1.25, 1.5 } << true;
    QTest::newRow("aware, one screen") << true << QVector<double> { 1.5 } << true;
    QTest::newRow("aware, no screen") << true << QVector<double> {} << true;
    QTest::newRow("aware, mixed") << true << QVector<double> { 1.25, 1.5 } << false;
    QTest::newRow("aware, third differs") << true << QVector<double> { 1.25, 1.25, 2.0 } << false;
    QTest::newRow("aware, equal") << true << QVector<double> { 1.5, 1.5, 1.5 } << true;
    QTest::newRow("aware, fuzzy equal") << true << QVector<double> { 1.5, 1.5 + 1e-14 } << true;
    QTest::newRow("aware, barely apart") << true << QVector<double> { 1.5, 1.5 + 1e-9 } << false;
}

void TestRegionGrab::testCanGrabOnScreens()
{
    QFETCH(bool, dpiAware);
    QFETCH(QVector<double>, ratios);
    QFETCH(bool, expected);
    QCOMPARE(KivGrab::canGrabOnScreens(dpiAware, ratios), expected);
}

// Either source is enough: the setting, or HIGHDPIAWARE within the compatibility variable in upper
// or lower case and next to other words.
void TestRegionGrab::testDpiAware_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("compat"); // "-" for none
    QTest::addColumn<bool>("expected");
    QTest::newRow("nothing") << false << QStringLiteral("-") << false;
    QTest::newRow("flag") << true << QStringLiteral("-") << true;
    QTest::newRow("compat layer") << false << QStringLiteral("HIGHDPIAWARE") << true;
    QTest::newRow("compat layer, lower case") << false << QStringLiteral("~ highdpiaware") << true;
    QTest::newRow("other compat layer") << false << QStringLiteral("RUNASADMIN") << false;
    QTest::newRow("empty compat layer") << false << QString() << false;
}

void TestRegionGrab::testDpiAware()
{
    QFETCH(bool, flag);
    QFETCH(QString, compat);
    QFETCH(bool, expected);
    KivSettings::instance(QString())->setSetting(QStringLiteral("DpiAdapt"), flag);
    // "-" leaves the variable unset as init() did, which is a different case from setting it to
    // nothing.
    if (compat != QLatin1String("-"))
        qputenv("__COMPAT_LAYER", compat.toLocal8Bit());
    QCOMPARE(KivGrab::isDpiAware(), expected);
    // One screen here: one grab always serves it.
    QVERIFY(KivGrabWidget::canGrabOnMultiScreen());
}

// The output is "x,y,width,height". Fewer than four fields, or a width or height that is
// unreadable or not above zero, give the fallback. An unreadable x merely counts as 0, negative
// offsets are kept, and extra fields or a trailing newline do no harm.
void TestRegionGrab::testParseWorkerArea_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QRect>("expected");
    const QRect fallback(0, 0, 1920, 1080);
    QTest::newRow("area") << QStringLiteral("0,0,3840,2160") << QRect(0, 0, 3840, 2160);
    QTest::newRow("offset") << QStringLiteral("-1920,10,1920,1080\n") << QRect(-1920, 10, 1920, 1080);
    QTest::newRow("more fields") << QStringLiteral("1,2,30,40,5") << QRect(1, 2, 30, 40);
    QTest::newRow("bad x counts 0") << QStringLiteral("x,2,30,40") << QRect(0, 2, 30, 40);
    QTest::newRow("three fields") << QStringLiteral("0,0,3840") << fallback;
    QTest::newRow("empty") << QString() << fallback;
    QTest::newRow("zeros") << QStringLiteral("0,0,0,0") << fallback;
    QTest::newRow("negative width") << QStringLiteral("0,0,-5,100") << fallback;
    QTest::newRow("unparsable height") << QStringLiteral("0,0,100,tall") << fallback;
    QTest::newRow("empty parts") << QStringLiteral(",,,") << fallback;
}

void TestRegionGrab::testParseWorkerArea()
{
    QFETCH(QString, output);
    QFETCH(QRect, expected);
    QCOMPARE(KivGrab::parseWorkerArea(output, QRect(0, 0, 1920, 1080)), expected);
}

void TestRegionGrab::testScaleFactor()
{
    QCOMPARE(KivGrab::scaleFactor(QRect(0, 0, 3840, 2160), QRect(0, 0, 1920, 1080)), 2.0);
    QCOMPARE(KivGrab::scaleFactor(QRect(0, 0, 1920, 2160), QRect(0, 0, 1920, 1080)), 2.0);
    QCOMPARE(KivGrab::scaleFactor(QRect(0, 0, 2880, 1080), QRect(0, 0, 1920, 1080)), 1.5);
    QCOMPARE(KivGrab::scaleFactor(QRect(0, 0, 100, 100), QRect()), 1.0);
}

// A measured width of 3840 against 1920 doubles the position and size of the cut, so (100, 100)
// 200 x 100 becomes (200, 200) 400 x 200. Unusable output and a missing worker both leave the
// selection as it is.
void TestRegionGrab::testSaveCutsScaledSelection_data()
{
    QTest::addColumn<QByteArray>("output"); // empty: no worker
    QTest::addColumn<QRect>("cut");
    const QRect selection(100, 100, 200, 100);
    QTest::newRow("doubled") << QByteArray("0,0,3840,2160") << QRect(200, 200, 400, 200);
    QTest::newRow("same size") << QByteArray("0,0,1920,1080") << selection;
    QTest::newRow("three fields") << QByteArray("0,0,3840") << selection;
    QTest::newRow("zeros") << QByteArray("0,0,0,0") << selection;
    QTest::newRow("no worker") << QByteArray() << selection;
}

void TestRegionGrab::testSaveCutsScaledSelection()
{
    QFETCH(QByteArray, output);
    QFETCH(QRect, cut);
    if (!output.isEmpty())
        writeWorker(output);
    m_pattern = std::make_unique<PatternWindow>();
    m_pattern->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pattern.get()));
    // Being exposed does not mean that the picture has reached the screen, so this polls one pixel
    // until it shows the pattern.
    QVERIFY(KivTest::waitUntil([] {
        return QGuiApplication::primaryScreen()->grabWindow(0, 700, 500, 1, 1).toImage().pixel(0, 0)
            == patternColor(700, 500);
    }));

    KivGrabWidget *w = selectBorderFree(QRect(100, 100, 200, 100));
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    // Triggers the confirm action, the first in the tool bar, without having shown the overlay.
    w->onActionTriggered(w->toolBar->actions().first());
    QCOMPARE(finished.count(), 1);
    const QImage picture = finished.first().first().value<QPixmap>().toImage();
    QCOMPARE(picture.size(), cut.size());
    // The two opposite corners fix both offset and size of the cut. In the doubled case they must
    // show the colours of (200, 200) and (599, 399).
    QCOMPARE(picture.pixel(0, 0), patternColor(cut.left(), cut.top()));
    QCOMPARE(picture.pixel(cut.width() - 1, cut.height() - 1), patternColor(cut.right(), cut.bottom()));
    // Both sides are converted because the clipboard may hand the image back in another format,
    // and QImage counts different formats as unequal.
    QCOMPARE(QGuiApplication::clipboard()->image(QClipboard::Clipboard).convertToFormat(QImage::Format_RGB32),
        picture.convertToFormat(QImage::Format_RGB32));
    if (!output.isEmpty())
        QCOMPARE(recorded("args.txt"), QStringList { QStringLiteral("special") });
}

void TestRegionGrab::testWorkerNotStartedWhenNotDpiAware()
{
    KivSettings::instance(QString())->setSetting(QStringLiteral("DpiAdapt"), false);
    // Had this answer been used, the picture would be 100 x 80; the size of 50 x 40 shows that it
    // was not.
    writeWorker("0,0,3840,2160");
    KivGrabWidget *w = selectBorderFree(QRect(10, 10, 50, 40));
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    w->saveGrabImage();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<QPixmap>().size(), QSize(50, 40));
    QVERIFY(recorded("args.txt").isEmpty());
}

// The setting is off, so the variable alone makes the process DPI aware and gets the worker
// started. The variable itself must then be missing from the worker's environment, while the rest
// is passed on.
void TestRegionGrab::testCompatLayerNeverReachesWorker()
{
    KivSettings::instance(QString())->setSetting(QStringLiteral("DpiAdapt"), false);
    qputenv("__COMPAT_LAYER", "HighDpiAware");
    qputenv("KIV_REGION_MARK", "kept");
    writeWorker("0,0,1920,1080");
    KivGrabWidget *w = selectBorderFree(QRect(10, 10, 50, 40));
    w->saveGrabImage();
    qunsetenv("KIV_REGION_MARK");
    const QStringList environment = recorded("env.txt");
    // The mark proves that the environment was recorded and inherited; without it the loop below
    // would also pass on an empty list.
    QVERIFY(environment.contains(QStringLiteral("KIV_REGION_MARK=kept")));
    for (const QString &line : environment)
        QVERIFY2(!line.startsWith(QLatin1String("__COMPAT_LAYER")), qPrintable(line));
    QCOMPARE(recorded("args.txt"), QStringList { QStringLiteral("special") });
}

void TestRegionGrab::testEnterDelivers()
{
    writeWorker("0,0,1920,1080");
    m_widget = new KivGrabWidget;
    KivGrabWidget *w = m_widget;
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    QSignalSpy canceled(w, &KivGrabWidget::signalGrabCanceled);
    // Unlike selectBorderFree, this shows the overlay for real and sets the grabbing flag, which
    // stays set through the selection and drops with the delivery.
    w->grabWindowScreen();
    QVERIFY(KivGrabWidget::isGrabing());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    QVERIFY(KivGrabWidget::isGrabing());
    QTest::keyClick(w, Qt::Key_Enter);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!KivGrabWidget::isGrabing());
    const QPixmap picture = finished.first().first().value<QPixmap>();
    // The drag spans 100 x 60; taking the border off both sides leaves 96 x 56.
    QCOMPARE(picture.size(), QSize(96, 56));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(96, 56));
    QVERIFY(KivTest::waitUntil([this] { return !m_widget; }));
}

void TestRegionGrab::testCancelDeliversNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("cancel action") << false;
}

void TestRegionGrab::testCancelDeliversNothing()
{
    QFETCH(bool, escape);
    writeWorker("0,0,1920,1080");
    auto *parent = new QWidget;
    // With a parent this time; the overlay must still delete itself on cancelling, before the
    // parent does it.
    m_widget = new KivGrabWidget(parent);
    KivGrabWidget *w = m_widget;
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    QSignalSpy canceled(w, &KivGrabWidget::signalGrabCanceled);
    w->grabWindowScreen();
    QVERIFY(KivGrabWidget::isGrabing());
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    if (escape)
        QTest::keyClick(w, Qt::Key_Escape);
    else
        w->onActionTriggered(w->toolBar->actions().last());
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!KivGrabWidget::isGrabing());
    QVERIFY(recorded("args.txt").isEmpty()); // nothing measured
    QVERIFY(KivTest::waitUntil([this] { return !m_widget; }));
    delete parent;
}

// Loading the background also places the overlay over the whole desktop, fills in the full size
// and turns mouse tracking on, which hovering needs to be noticed without a button held.
void TestRegionGrab::testPlacesOverDesktop()
{
    m_widget = new KivGrabWidget;
    m_widget->loadBackgroundPixmap();
    QCOMPARE(m_widget->geometry(), QApplication::desktop()->geometry());
    QCOMPARE(m_widget->fullWidth, 1920);
    QCOMPARE(m_widget->fullHeight, 1080);
    QVERIFY(m_widget->hasMouseTracking());
    QVERIFY(!m_messages->containsPart(QtInfoMsg, QStringLiteral("grab current screen")));
}

// Runs the built worker in place of the script. An optional second argument picks a screen by
// number. Exit code 1 means an unknown or unreadable screen number and 2 a missing argument, both
// without output, which parseWorkerArea turns into its fallback.
void TestRegionGrab::testRealWorkerPrintsScreen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("special") << QStringList { QStringLiteral("special") } << QStringLiteral("0,0,1920,1080") << 0;
    QTest::newRow("special 0") << QStringList { QStringLiteral("special"), QStringLiteral("0") }
                               << QStringLiteral("0,0,1920,1080") << 0;
    QTest::newRow("no such screen") << QStringList { QStringLiteral("special"), QStringLiteral("3") } << QString() << 1;
    QTest::newRow("not a number") << QStringList { QStringLiteral("special"), QStringLiteral("one") } << QString() << 1;
    QTest::newRow("no argument") << QStringList() << QString() << 2;
}

void TestRegionGrab::testRealWorkerPrintsScreen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(int, exitCode);
    QProcess worker;
    worker.start(QStringLiteral(KIV_SNAPGRAB_WORKER), arguments);
    QVERIFY(worker.waitForFinished(30000));
    QCOMPARE(worker.exitCode(), exitCode);
    // The match is exact, so the worker must not print a trailing newline.
    QCOMPARE(QString::fromLocal8Bit(worker.readAllStandardOutput()), expected);
}

// The area is logical and the cut is in device pixels: at 1.5, (10, 20) 30 x 40 becomes (15, 30)
// 45 x 60. At 2.0 the area would need 400 x 400, so it is limited to the 160 x 120 the picture
// has.
void TestRegionGrab::testCutScreenPicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("device");
    QTest::newRow("unscaled") << 1.0 << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
    QTest::newRow("one and a half") << 1.5 << QRect(10, 20, 30, 40) << QRect(15, 30, 45, 60);
    QTest::newRow("half") << 0.5 << QRect(10, 20, 30, 40) << QRect(5, 10, 15, 20);
    QTest::newRow("past the edge") << 2.0 << QRect(0, 0, 200, 200) << QRect(0, 0, 160, 120);
}

void TestRegionGrab::testCutScreenPicture()
{
    QFETCH(qreal, ratio);
    QFETCH(QRect, area);
    QFETCH(QRect, device);
    QImage screen(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            screen.setPixel(x, y, patternColor(x, y));
    }
    QPixmap picture = QPixmap::fromImage(screen);
    picture.setDevicePixelRatio(ratio);
    const QImage cut = KivGrab::cutScreenPicture(picture, area).toImage();
    QCOMPARE(cut.size(), device.size());
    QCOMPARE(cut.pixel(0, 0), patternColor(device.left(), device.top()));
    QCOMPARE(cut.pixel(cut.width() - 1, cut.height() - 1), patternColor(device.right(), device.bottom()));
}

// Without a compositor the overlay's own tint stays on the screen until the
// windows beneath repaint: the delivered picture must be what the screen
// showed beneath the selection, at any scale. Qt maps the logical selection
// to device pixels; where the screen is even around that spot, the picture
// has exactly its colour.
void TestRegionGrab::testDeliversScreenBeneathOverlay()
{
    // Keeps the worker out, leaving the scaling to Qt's own device pixel ratio.
    KivSettings::instance(QString())->setSetting(QStringLiteral("DpiAdapt"), false);
    QScreen *screen = QGuiApplication::primaryScreen();
    // The middle of block (7, 5), logical (120, 88), far from the block's edges and inside the
    // area selected later.
    const QPoint probe(7 * kBlock + kBlock / 2, 5 * kBlock + kBlock / 2);
    const auto patternShows = [screen, probe] {
        const QRgb c = screen->grabWindow(0, probe.x(), probe.y(), 1, 1).toImage().pixel(0, 0);
        // Matches the range blockColor produces and rules out a blank white screen; under the
        // overlay's dark tint the probe drops out of it.
        return qRed(c) >= 64 && qBlue(c) >= 128 && c != qRgb(255, 255, 255);
    };
    m_pattern = std::make_unique<PatternWindow>(blockColor);
    m_pattern->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pattern.get()));
    QVERIFY(KivTest::waitUntil(patternShows, 30000));
    // Reference for the comparison; it must be taken after the pattern is up and before the
    // overlay covers it.
    const QImage beneath = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen->devicePixelRatio();
    QCOMPARE(beneath.size(), (QSizeF(screen->size()) * ratio).toSize());

    m_widget = new KivGrabWidget;
    KivGrabWidget *w = m_widget;
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    w->grabWindowScreen();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Goes on only when the overlay has visibly changed the screen. Otherwise a picture grabbed
    // too early would match even if the tint were not dealt with.
    QVERIFY(KivTest::waitUntil([&] { return !patternShows(); }, 30000));

    // Gives (53, 41) 163 x 97, off the block grid on purpose, so that a shift or a wrong scale
    // moves block edges inside the picture. Without the border, r is (55, 43) 159 x 93.
    const QRect outer(3 * kBlock + 5, 2 * kBlock + 9, 10 * kBlock + 3, 6 * kBlock + 1);
    const QRect r = outer.adjusted(2, 2, -2, -2);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, outer.topLeft());
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, outer.topLeft() + QPoint(outer.width(), outer.height()));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    const QImage picture = finished.first().first().value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
    // The delivered picture is in logical pixels, whatever the ratio.
    QCOMPARE(picture.size(), r.size());
    // True when the 3 x 3 pixels around n have one colour and lie on the screen. Scaling may blend
    // or shift colours by a pixel at block edges, so those places say nothing exact.
    const auto evenAround = [&beneath](const QPoint &n) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint m = n + QPoint(dx, dy);
                if (!beneath.rect().contains(m) || beneath.pixel(m) != beneath.pixel(n))
                    return false;
            }
        }
        return true;
    };
    int checked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Maps the middle of the logical pixel, not its corner: at ratio 1.5, x = 55 gives
            // 55.5 * 1.5 = 83.25, device pixel 83.
            const QPointF centre = QPointF(r.topLeft() + QPoint(x, y)) + QPointF(0.5, 0.5);
            const QPoint n(int(centre.x() * ratio), int(centre.y() * ratio));
            if (!evenAround(n))
                continue;
            ++checked;
            if (picture.pixel(x, y) != beneath.pixel(n))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, the screen beneath showed #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(picture.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                                     .arg(beneath.pixel(n) & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
    }
    // Keeps the loop from passing with hardly a pixel compared. Unscaled, 14 x 14 of the 16 x 16
    // pixels in a block are even, about three quarters.
    QVERIFY(checked > picture.width() * picture.height() / 3);
    QCOMPARE(QGuiApplication::clipboard()->image(QClipboard::Clipboard).convertToFormat(QImage::Format_RGB32), picture);
    QVERIFY(KivTest::waitUntil([this] { return !m_widget; }));
}

QTEST_MAIN(TestRegionGrab)
#include "tst_regiongrab.moc"
