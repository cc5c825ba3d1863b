/*
 * Drives a drifting text watermark over plain target widgets and checks its size, input handling,
 * path and painting. The pure helpers for one step and its duration are tested with fixed or
 * repeated input, while RecordingWaterMark opens the protected animation and step calculation of
 * the real class. The user text comes from the shared CoreEngine instance, so it has to be set
 * before a watermark is built.
 */
#include "tips/classroom/AnimatedWaterMark.h"
#include "tips/classroom/BaseWatermarkWidget_p.h"

#include "CoreEngine.h"

#include <QPropertyAnimation>
#include <QTest>

namespace {

// Records each drift step the watermark starts after construction.
class RecordingWaterMark : public AnimatedWaterMark
{
public:
    using AnimatedWaterMark::AnimatedWaterMark;
    QList<QRect> startedAt;
    QPropertyAnimation *animation() const { return m_animation; }
    QRect next(const QRect &bounds) { return calculateNextGeometry(bounds, geometry()); }

protected:
    // A step begun by the base constructor is not recorded, because a virtual call made there runs
    // the base version. The list therefore starts empty even though the animation may already be
    // running.
    void startAnimation() override
    {
        // Taken before the base call, so the entry is the place the step starts from.
        startedAt.append(geometry());
        AnimatedWaterMark::startAnimation();
    }
};

// Counts presses without calling the base handler, which would ignore the event.
class ClickTarget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Has to equal the font the watermark measures with, since the size is compared exactly.
QFont watermarkFont()
{
    QFont font;
    font.setPixelSize(24);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

class TestWatermark : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textAndSizeFromEngine();
    void clicksReachTheTarget();
    void firstStepStaysInside();
    void step_data();
    void step();
    void stepDuration();
    void randomStepsStayInside();
    void returnsIntoShrunkTarget();
    void paintsOutlinedText();
    void noTargetNoDrift();
};

// Qt Test calls this before each test function, which also undoes the user change made in
// textAndSizeFromEngine.
void TestWatermark::init()
{
    KivEngine::CoreEngine::instance()->setCurrentUser(QStringLiteral("Ada Lovelace"), QStringLiteral("ada@school"));
}

void TestWatermark::textAndSizeFromEngine()
{
    QWidget target;
    target.resize(800, 600);
    RecordingWaterMark mark(&target);
    // Changing the user now must not alter the mark: the size expected below still belongs to the
    // earlier name.
    KivEngine::CoreEngine::instance()->setCurrentUser(QStringLiteral("Someone"), QStringLiteral("else"));
    const QFontMetrics fm(watermarkFont());
    const QString text = QStringLiteral("Ada Lovelace ada@school");
    QCOMPARE(mark.size(), QSize(fm.horizontalAdvance(text), fm.height()));
    QVERIFY(mark.isVisible() || !target.isVisible());
    QVERIFY(mark.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestWatermark::clicksReachTheTarget()
{
    ClickTarget target;
    target.resize(800, 600);
    target.show();
    AnimatedWaterMark mark(&target);
    const QPoint inside = mark.geometry().center();
    // Sent to the window rather than to the target widget, so that Qt itself picks the receiver
    // under the point.
    QTest::mouseClick(target.windowHandle(), Qt::LeftButton, {}, inside);
    QCOMPARE(target.presses, 1);
}

void TestWatermark::firstStepStaysInside()
{
    QWidget target;
    target.resize(800, 600);
    target.show();
    RecordingWaterMark mark(&target);
    QPropertyAnimation *animation = mark.animation();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->startValue().toRect().topLeft(), QPoint(0, 0));
    const QRect end = animation->endValue().toRect();
    QVERIFY(end.left() >= 0);
    QVERIFY(end.top() >= 24);
    QVERIFY(animation->duration() >= 9000 && animation->duration() <= 10000);
}

// The rows show how r selects the axis: remainder 0 on division by 3 moves sideways, 1 vertically,
// 2 both ways. For example 300, 301 and 302 give the first three rows. The first row also drops to
// y 24, because the top band stays free.
void TestWatermark::step_data()
{
    QTest::addColumn<QRect>("current");
    QTest::addColumn<int>("r");
    QTest::addColumn<QPoint>("expected");
    const QRect at(0, 0, 100, 30);
    // bounds 0,0 800x600 (right 799, bottom 599)
    QTest::newRow("left edge moves right") << at << 300 << QPoint(300, 0 + 24);
    QTest::newRow("vertical only from the top") << at.translated(100, 100) << 301 << QPoint(100, 151);
    QTest::newRow("diagonal") << at.translated(100, 100) << 302 << QPoint(152, 152);
    QTest::newRow("right edge moves left") << at.translated(700, 300) << 99 << QPoint(299, 300);
    QTest::newRow("in between moves either way") << at.translated(400, 300) << 0 << QPoint(150, 300);
    QTest::newRow("bottom edge moves up") << at.translated(100, 570) << 100 << QPoint(100, 170);
    QTest::newRow("top band is kept") << at.translated(100, 30) << 4 << QPoint(100, 24);
    // A rectangle 100 wide fits up to x 800 - 100 = 700; the next row stops at y 600 - 30 = 570
    // likewise.
    QTest::newRow("clamped at the right") << at.translated(600, 300) << 498 << QPoint(700, 300);
    QTest::newRow("clamped at the bottom") << at.translated(100, 500) << 499 << QPoint(100, 570);
}

void TestWatermark::step()
{
    QFETCH(QRect, current);
    QFETCH(int, r);
    QFETCH(QPoint, expected);
    const QRect bounds(0, 0, 800, 600);
    const QRect next = watermarkStep(bounds, current, r);
    QCOMPARE(next.topLeft(), expected);
    QCOMPARE(next.size(), current.size());
}

void TestWatermark::stepDuration()
{
    // The duration is random, so many samples are drawn; both limits are allowed values.
    for (int i = 0; i < 200; ++i) {
        const int ms = watermarkStepDuration();
        QVERIFY(ms >= 9000 && ms <= 10000);
    }
}

void TestWatermark::randomStepsStayInside()
{
    QWidget target;
    target.resize(800, 600);
    RecordingWaterMark mark(&target);
    const QRect bounds = target.rect();
    for (int i = 0; i < 300; ++i) {
        const QRect next = mark.next(bounds);
        QVERIFY(next.left() >= 0 && next.right() <= bounds.right());
        QVERIFY(next.top() >= 24 && next.bottom() <= bounds.bottom());
        // Feeds each result back as the next start, making one long walk instead of 300 steps from
        // the same place.
        mark.setGeometry(next);
    }
}

void TestWatermark::returnsIntoShrunkTarget()
{
    QWidget target;
    target.resize(800, 600);
    target.show();
    RecordingWaterMark mark(&target);
    mark.animation()->stop();
    mark.move(600, 400);
    target.resize(500, 300);
    // Right after the resize nothing has changed yet. The return happens later through the event
    // loop, hence the QTRY below.
    QCOMPARE(mark.animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(mark.pos(), QPoint(600, 400));
    QTRY_COMPARE(mark.startedAt.size(), 1);
    const QRect back = mark.startedAt.first();
    // Expected is the old place pulled in to the new edges. A mark 200 wide and 30 high would go
    // to x 499 - 200 = 299 and y 299 - 30 = 269. One too wide for the target starts at x 0.
    QCOMPARE(back.left(), qMax(0, qMin(600, 499 - mark.width())));
    QCOMPARE(back.top(), qMax(24, qMin(400, 299 - mark.height())));
    QCOMPARE(mark.animation()->state(), QAbstractAnimation::Running);
}

void TestWatermark::paintsOutlinedText()
{
    QWidget target;
    target.resize(800, 600);
    target.setStyleSheet(QStringLiteral("background:#808080;"));
    target.show();
    RecordingWaterMark mark(&target);
    mark.animation()->stop();
    const QImage image = mark.grab().toImage();
    int changed = 0;
    // Grey is the known backdrop, so any other pixel counts as painted text.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            changed += image.pixelColor(x, y) != QColor(0x80, 0x80, 0x80) ? 1 : 0;
    QVERIFY(changed > 50);
}

void TestWatermark::noTargetNoDrift()
{
    RecordingWaterMark mark(nullptr);
    QVERIFY(!mark.isVisible());
    QCOMPARE(mark.animation()->state(), QAbstractAnimation::Stopped);
}

QTEST_MAIN(TestWatermark)
#include "tst_watermark.moc"
