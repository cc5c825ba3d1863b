/*
 * Drives the share video player through its picture calls and reads the result back as pixels.
 * updateWholePixmap sets both the picture and the widget size, and updateCell then draws a scaled
 * piece over it, so the tests load a whole picture before a cell. Rendering goes through grab(),
 * which needs no shown window; one test shows the player to see which areas get repainted.
 */
#include "ViewerTestSupport.h"

#include <QPaintEvent>
#include <QtTest>

using namespace ViewerTest;

namespace {

// Remembers what each paint event asked for.
class RecordingPlayer : public KivShareVideoPlayer
{
public:
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Grows with each paint, so a test clears it before the update it wants to observe.
        painted += event->rect();
        KivShareVideoPlayer::paintEvent(event);
    }
};

QImage grabbed(QWidget &widget)
{
    // RGB32 pixels read back fully opaque, as qRgb values are.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestShareVideoPlayer : public QObject
{
    Q_OBJECT
private slots:
    void newPlayerHoldsOneBlackPixel();
    void wholePixmapSetsTheSize();
    void cellIsPaintedScaledIntoItsRect();
    void nullCellLeavesTheRectButRepaints();
    void cellsOutsideThePictureAreClipped();
};

void TestShareVideoPlayer::newPlayerHoldsOneBlackPixel()
{
    KivShareVideoPlayer player;
    player.resize(20, 20);
    // The widget is larger than its picture, so the neighbours tell whether the single pixel was
    // stretched.
    const QImage image = grabbed(player);
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY(image.pixel(1, 0) != qRgb(0, 0, 0));
    QVERIFY(image.pixel(0, 1) != qRgb(0, 0, 0));
}

void TestShareVideoPlayer::wholePixmapSetsTheSize()
{
    KivShareVideoPlayer player;
    player.updateWholePixmap(QPixmap::fromImage(filled(QSize(123, 45), Qt::red)));
    QCOMPARE(player.size(), QSize(123, 45));
    QCOMPARE(grabbed(player), filled(QSize(123, 45), Qt::red));
    player.updateWholePixmap(QPixmap::fromImage(filled(QSize(30, 70), Qt::blue)));
    QCOMPARE(player.size(), QSize(30, 70));
}

void TestShareVideoPlayer::cellIsPaintedScaledIntoItsRect()
{
    KivShareVideoPlayer player;
    player.updateWholePixmap(QPixmap::fromImage(filled(QSize(100, 80), Qt::black)));
    // The 8 x 6 cell grows fivefold to 40 x 30, so its last covered pixel is (49, 49): 10 + 40 - 1
    // and 20 + 30 - 1.
    player.updateCell(QRect(10, 20, 40, 30), QPixmap::fromImage(filled(QSize(8, 6), Qt::green)));
    const QImage image = grabbed(player);
    QCOMPARE(image.pixel(10, 20), QColor(Qt::green).rgb());
    QCOMPARE(image.pixel(49, 49), QColor(Qt::green).rgb());
    QCOMPARE(image.pixel(50, 49), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(49, 50), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(9, 20), qRgb(0, 0, 0));
}

void TestShareVideoPlayer::nullCellLeavesTheRectButRepaints()
{
    RecordingPlayer player;
    player.updateWholePixmap(QPixmap::fromImage(filled(QSize(100, 80), Qt::yellow)));
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    QTRY_VERIFY(!player.painted.isEmpty());
    // Drops the paints caused by showing, so what gathers next comes from updateCell. grabbed()
    // paints too and therefore waits until after the check.
    player.painted = QRegion();
    const QRect cell(20, 10, 30, 30);
    player.updateCell(cell, QPixmap());
    QTRY_VERIFY(player.painted.contains(cell));
    QCOMPARE(grabbed(player), filled(QSize(100, 80), Qt::yellow));
}

void TestShareVideoPlayer::cellsOutsideThePictureAreClipped()
{
    KivShareVideoPlayer player;
    player.updateWholePixmap(QPixmap::fromImage(filled(QSize(50, 50), Qt::black)));
    // The rect runs to 69 but the picture ends at 49, leaving a 10 x 10 corner to draw.
    player.updateCell(QRect(40, 40, 30, 30), QPixmap::fromImage(filled(QSize(30, 30), Qt::white)));
    QCOMPARE(player.size(), QSize(50, 50));
    const QImage image = grabbed(player);
    QCOMPARE(image.pixel(49, 49), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(39, 39), qRgb(0, 0, 0));
}

QTEST_MAIN(TestShareVideoPlayer)
#include "tst_sharevideoplayer.moc"
