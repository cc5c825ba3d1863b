/*
 * Checks the ring of CircularBar and the bar stack of LevelIndicator by what they paint. The
 * widgets are rendered into images, mostly without being shown, and pixels are read at places
 * computed from the known geometry. For the level meter the label matters too: the bars are
 * stacked upwards from it, so its position must be settled before anything is measured. Only the
 * repaint test needs a real window, as it counts paint events.
 */
#include "basic/pickers/CircularBar.h"
#include "basic/pickers/LevelIndicator.h"

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QtMath>

namespace {

QImage render(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty flags leave out the window background and the children, so what the widget does not
    // paint itself stays transparent. barsOf() relies on that to find gaps and the end of the
    // stack.
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The ring's colour at an angle in Qt's convention (0 at three o'clock, counter-clockwise).
QColor ringAt(const QImage &image, int degrees)
{
    // The sine is subtracted because y grows downwards in an image. The centre is (108, 108) and
    // the radius 100, so 90 degrees reads (108, 8) and -45 reads (179, 179).
    const qreal a = qDegreesToRadians(static_cast<qreal>(degrees));
    return image.pixelColor(qRound(108 + 100 * qCos(a)), qRound(108 - 100 * qSin(a)));
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the watched widget still paints.
        return false;
    }
};

// The defaults, no bars and an invalid colour, also stand for a stack whose shape is wrong.
struct Bars {
    int count = 0;
    QColor color;
};

// Walks up from the label in steps of 4, a bar of 2 and a gap of 2, until a clear pixel or the
// top. For a width of 52 the bars start at x = 52 / 2 - 2 = 24. The layout must have been
// activated before, or the label's y is not yet the real one.
Bars barsOf(LevelIndicator &meter)
{
    const QImage image = render(&meter);
    const int x = meter.width() / 2 - 2;
    const int firstY = meter.findChild<QLabel *>(QStringLiteral("label"))->y() - 4;
    Bars bars;
    for (int y = firstY; y >= 0; y -= 4) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() == 0)
            break;
        // Each bar is 4 x 2 with a clear 2-pixel gap above it.
        if (image.pixelColor(x + 3, y + 1) != c || image.pixelColor(x, y - 1).alpha() != 0
            || image.pixelColor(x - 1, y).alpha() != 0)
            return {};
        // Overwritten by each bar, so the result is the colour of the topmost one.
        bars.color = c;
        ++bars.count;
    }
    return bars;
}

} // namespace

class TestMeters : public QObject
{
    Q_OBJECT
private slots:
    void ringFormAndSizes();
    void ringArcs_data();
    void ringArcs();
    void counterClockwiseSwapsDirections();
    void sameProgressDoesNotRepaint();
    void levelFormPutsLabelAtTheFoot();
    void levelBars_data();
    void levelBars();
    void disabledOrEmptyShowsOnlyBackground();
    void hugeLevelIsClippedQuickly();
};

void TestMeters::ringFormAndSizes()
{
    CircularBar ring;
    QCOMPARE(ring.objectName(), QStringLiteral("CircularBar"));
    QCOMPARE(ring.size(), QSize(400, 300));
    QCOMPARE(ring.minimumSize(), QSize(208, 208));
    QCOMPARE(ring.windowTitle(), QStringLiteral("Form"));
}

void TestMeters::ringArcs_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QColor>("color");
    const QColor red(Qt::red);
    const QColor yellow(Qt::yellow);
    QTest::newRow("0: rest at top") << 0.0 << 90 << yellow;
    QTest::newRow("0: rest below") << 0.0 << -45 << yellow;
    QTest::newRow("1: done at top") << 1.0 << 90 << red;
    QTest::newRow("1: done below") << 1.0 << -45 << red;
    // Of the four angles sampled at 0.25 only this one has the done colour, so the rows fix which
    // quarter is filled and not just how much.
    QTest::newRow("0.25: done below right") << 0.25 << -45 << red;
    QTest::newRow("0.25: rest at top") << 0.25 << 90 << yellow;
    QTest::newRow("0.25: rest at left") << 0.25 << 180 << yellow;
    QTest::newRow("0.25: rest below left") << 0.25 << -135 << yellow;
}

void TestMeters::ringArcs()
{
    QFETCH(double, progress);
    QFETCH(int, angle);
    QFETCH(QColor, color);
    CircularBar ring;
    ring.updateProgress(progress);
    QCOMPARE(ringAt(render(&ring), angle), color);
}

void TestMeters::counterClockwiseSwapsDirections()
{
    CircularBar ring;
    ring.init(200, 200, 8, false, Qt::blue, Qt::green, QPoint(200, 100), 0);
    ring.updateProgress(0.25);
    const QImage image = render(&ring);
    // With the same progress of 0.25, the default ring has its done colour at -45; here blue has
    // to appear at 45 instead.
    QCOMPARE(ringAt(image, 45), QColor(Qt::blue));
    QCOMPARE(ringAt(image, -45), QColor(Qt::green));
}

void TestMeters::sameProgressDoesNotRepaint()
{
    CircularBar ring;
    ring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ring));
    PaintCounter counter;
    ring.installEventFilter(&counter);
    // Paints still pending from showing the window are worked off before the counter is reset, or
    // they would be counted below.
    QCoreApplication::processEvents();
    counter.paints = 0;
    // The ring is expected to start at 0.1, so this call changes nothing.
    ring.updateProgress(0.1);
    ring.init(100, 100, 4, false, Qt::blue, Qt::green, QPoint(100, 50), 0);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    ring.updateProgress(0.5);
    // A new value has to repaint, which also proves that the counter works. The paint comes
    // through the event loop, hence the waiting form.
    QTRY_VERIFY(counter.paints > 0);
}

void TestMeters::levelFormPutsLabelAtTheFoot()
{
    LevelIndicator meter;
    QCOMPARE(meter.size(), QSize(52, 300));
    QVERIFY(meter.testAttribute(Qt::WA_StyledBackground));
    // The meter is not shown, so the layout has to be run by hand before the label has its
    // geometry.
    meter.layout()->activate();
    auto *label = meter.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label);
    // bottom() is top + height - 1, so 299 is the last row of a meter 300 high.
    QCOMPARE(label->geometry().bottom(), 299);
}

void TestMeters::levelBars_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("color");
    // The counts fit 25 bars per unit, rounded: 0.7 gives 17.5 and so 18, and 0.01 gives 0.25 and
    // so none.
    QTest::newRow("0.7") << 0.7 << 18 << QColor(Qt::yellow);
    // A threshold belongs to its own colour, so a level equal to it already counts.
    QTest::newRow("0.8 counts as red") << 0.8 << 20 << QColor(Qt::red);
    QTest::newRow("0.3") << 0.3 << 8 << QColor(Qt::green);
    QTest::newRow("0.01 rounds to none") << 0.01 << 0 << QColor();
    // For this row levelBars() raises the lowest threshold to 0.2. The length alone would give 4
    // bars, but no colour applies, so none is drawn.
    QTest::newRow("below the smallest threshold") << 0.15 << 0 << QColor();
}

void TestMeters::levelBars()
{
    QFETCH(double, level);
    QFETCH(int, count);
    QFETCH(QColor, color);
    LevelIndicator meter;
    meter.layout()->activate();
    // The exact comparison works because the value comes unchanged from the same literal in the
    // table.
    const bool lowestIsGreen = level != 0.15;
    meter.addLevelColor(lowestIsGreen ? 0.0 : 0.2, Qt::green);
    meter.addLevelColor(0.6, Qt::yellow);
    meter.addLevelColor(0.8, Qt::red);
    meter.setLevel(level);
    const Bars bars = barsOf(meter);
    QCOMPARE(bars.count, count);
    QCOMPARE(bars.color, color);
}

void TestMeters::disabledOrEmptyShowsOnlyBackground()
{
    LevelIndicator meter;
    meter.setStyleSheet(QStringLiteral("LevelIndicator { background: #123456; }"));
    meter.layout()->activate();
    meter.addLevelColor(0.0, Qt::green);
    meter.setLevel(0.5);
    const QPoint firstBar(24, meter.findChild<QLabel *>(QStringLiteral("label"))->y() - 4);
    const QColor background(QStringLiteral("#123456"));
    QCOMPARE(render(&meter).pixelColor(firstBar), QColor(Qt::green));
    // Beside the bars the style sheet background must show through, as it does in their place once
    // they are gone.
    QCOMPARE(render(&meter).pixelColor(5, firstBar.y()), background);
    meter.setEnabled(false);
    QCOMPARE(render(&meter).pixelColor(firstBar), background);
    // Enabled again, so that missing bars can now be due to clear() alone.
    meter.setEnabled(true);
    meter.clear();
    QCOMPARE(render(&meter).pixelColor(firstBar), background);
}

void TestMeters::hugeLevelIsClippedQuickly()
{
    LevelIndicator meter;
    meter.layout()->activate();
    meter.addLevelColor(0.0, Qt::red);
    // Drawing each bar of such a level would practically never end, so the work must be bounded by
    // the height of the meter.
    meter.setLevel(1e12);
    const QImage image = render(&meter);
    // Bars reach the very top.
    bool topReached = false;
    // Bars repeat every 4 pixels, so one of the top four rows must be red wherever the label
    // stands.
    for (int y = 0; y < 4; ++y)
        topReached = topReached || image.pixelColor(24, y) == QColor(Qt::red);
    QVERIFY(topReached);
    // NaN fails every ordered comparison with a threshold, and the meter must then draw no bars.
    meter.setLevel(qQNaN());
    QCOMPARE(barsOf(meter).count, 0);
}

// QTEST_MAIN sets up the QApplication that the widgets need before the tests run.
QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
