#include "basic/pickers/FlipDigit.h"

#include <QPainter>
#include <QTest>

namespace {

// Opens the cached faces and the animator to the tests.
class Digit : public FlipDigit
{
public:
    Digit()
    {
        resize(60, 100);
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
    }
    using FlipDigit::m_animator;
    using FlipDigit::m_currentFace;
    using FlipDigit::m_previousFace;

    QImage render()
    {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QWidget::render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
};

// Rows alike inside the card; its antialiased rounded corners blend anew with every card drawn.
bool sameRows(const QImage &a, const QImage &b, int from, int to)
{
    for (int y = from; y < to; ++y)
        for (int x = 4; x < a.width() - 4; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

QImage staticImageOf(int number)
{
    Digit digit;
    digit.setNumber(number);
    return digit.render();
}

} // namespace

class TestFlipDigit : public QObject
{
    Q_OBJECT
private slots:
    void setNumberClamps_data();
    void setNumberClamps();
    void flipToSameDigitDoesNothing();
    void flipToOutOfRangeStillFlips();
    void flipShowsOldThenHalfAndHalfThenNew();
    void secondFlipRestartsFromFirstTarget();
    void setNumberDuringFlipKeepsAnimation();
    void lineWidthFollowsReferenceHeight();
    void newStyleDropsLineAndDarkensCard();
    void newStyleFacesComeFromPictures();
    void hiddenBackgroundLeavesCornersClear();
    void faceIsRerenderedForAnotherPixelRatio();
    void tinyWidgetPaintsWithoutWarnings();
};

void TestFlipDigit::setNumberClamps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("12") << 12 << 9;
    QTest::newRow("-3") << -3 << 0;
    QTest::newRow("7") << 7 << 7;
}

void TestFlipDigit::setNumberClamps()
{
    QFETCH(int, value);
    QFETCH(int, shown);
    Digit digit;
    digit.setNumber(value);
    QCOMPARE(digit.number(), shown);
    QCOMPARE(digit.m_animator.state(), QTimeLine::NotRunning);
    QCOMPARE(digit.render(), staticImageOf(shown));
}

void TestFlipDigit::flipToSameDigitDoesNothing()
{
    Digit digit;
    digit.setNumber(5);
    digit.flipTo(5);
    QCOMPARE(digit.m_animator.state(), QTimeLine::NotRunning);
    QVERIFY(digit.m_previousFace.isNull());
}

void TestFlipDigit::flipToOutOfRangeStillFlips()
{
    Digit digit;
    digit.setNumber(9);
    digit.flipTo(12);
    QCOMPARE(digit.number(), 9);
    QCOMPARE(digit.m_animator.state(), QTimeLine::Running);
    QCOMPARE(digit.m_animator.duration(), 900);
    QCOMPARE(digit.m_animator.endFrame(), 100);
    QCOMPARE(digit.m_animator.easingCurve().type(), QEasingCurve::InOutSine);
}

void TestFlipDigit::flipShowsOldThenHalfAndHalfThenNew()
{
    const QImage oldFace = staticImageOf(1);
    const QImage newFace = staticImageOf(7);
    Digit digit;
    digit.setNumber(1);
    digit.flipTo(7);
    QCOMPARE(digit.m_animator.currentFrame(), 0);
    // Frame 0: the old card still covers the whole face (the middle line is drawn over both).
    QVERIFY(sameRows(digit.render(), oldFace, 0, 45));
    QVERIFY(sameRows(digit.render(), oldFace, 55, 100));

    digit.m_animator.setCurrentTime(450);
    QVERIFY(qAbs(digit.m_animator.currentFrame() - 50) <= 1);
    const QImage half = digit.render();
    // The flap stands (nearly) edge-on: new upper half, old lower half.
    QVERIFY(sameRows(half, newFace, 0, 45));
    QVERIFY(sameRows(half, oldFace, 55, 100));

    QTRY_COMPARE(digit.m_animator.state(), QTimeLine::NotRunning);
    QCOMPARE(digit.render(), newFace);
}

void TestFlipDigit::secondFlipRestartsFromFirstTarget()
{
    Digit digit;
    digit.setNumber(1);
    digit.flipTo(4);
    const QImage firstTarget = digit.m_currentFace.toImage();
    digit.m_animator.setCurrentTime(600);
    digit.flipTo(8);
    QCOMPARE(digit.m_animator.currentFrame(), 0);
    QCOMPARE(digit.m_animator.state(), QTimeLine::Running);
    QCOMPARE(digit.m_previousFace.toImage(), firstTarget);
    QVERIFY(sameRows(digit.render(), staticImageOf(4), 0, 45));
}

void TestFlipDigit::setNumberDuringFlipKeepsAnimation()
{
    Digit digit;
    digit.setNumber(1);
    digit.flipTo(2);
    const QImage previous = digit.m_previousFace.toImage();
    digit.setNumber(3);
    QCOMPARE(digit.m_animator.state(), QTimeLine::Running);
    QCOMPARE(digit.m_previousFace.toImage(), previous);
    QCOMPARE(digit.m_currentFace.toImage(), [] {
        Digit other;
        other.setNumber(3);
        return other.m_currentFace.toImage();
    }());
}

void TestFlipDigit::lineWidthFollowsReferenceHeight()
{
    Digit digit;
    digit.setNumber(1);
    digit.setLineColor(Qt::red);
    const QColor red(Qt::red);
    QImage image = digit.render();
    // Height 100 at the reference 50: a 2-pixel line centred on y 50.
    QCOMPARE(image.pixelColor(2, 49), red);
    QCOMPARE(image.pixelColor(2, 50), red);
    QVERIFY(image.pixelColor(2, 48) != red);
    QVERIFY(image.pixelColor(2, 51) != red);
    digit.setRefHeight(0);
    image = digit.render();
    QVERIFY(image.pixelColor(2, 49) != red);
    QVERIFY(image.pixelColor(2, 49).red() > image.pixelColor(2, 48).red());
}

void TestFlipDigit::newStyleDropsLineAndDarkensCard()
{
    Digit digit;
    digit.setNumber(1);
    digit.setLineColor(Qt::red);
    const QImage before = digit.render();
    digit.setNewStyle(true);
    const QImage after = digit.render();
    QCOMPARE(after.pixelColor(2, 50), QColor(QStringLiteral("#282828")));
    QCOMPARE(after.pixelColor(2, 10), QColor(QStringLiteral("#282828")));
    // The old text face is still the one drawn until the next re-render.
    QCOMPARE(after.pixelColor(30, 30), before.pixelColor(30, 30));
}

void TestFlipDigit::newStyleFacesComeFromPictures()
{
    Digit digit;
    digit.setNewStyle(true);
    digit.setNumber(3);
    QCOMPARE(digit.render().pixelColor(30, 30), QColor(Qt::red));
    digit.setIsOver(true);
    QCOMPARE(digit.render().pixelColor(30, 30), QColor(Qt::blue));
    digit.setIsOver(false);
    digit.setNumber(4);
    QCOMPARE(digit.render().pixelColor(30, 30), QColor(Qt::green));
    // No picture for 6: the card shows through.
    digit.setNumber(6);
    QCOMPARE(digit.render().pixelColor(30, 30), QColor(QStringLiteral("#282828")));
}

void TestFlipDigit::hiddenBackgroundLeavesCornersClear()
{
    Digit digit;
    digit.setNumber(2);
    QCOMPARE(digit.render().pixelColor(30, 5), QColor(QStringLiteral("#3D3D3D")));
    digit.setStaticBackgroundVisible(false);
    QCOMPARE(digit.render().pixelColor(30, 5).alpha(), 0);
    digit.flipTo(6);
    digit.m_animator.setCurrentTime(700);
    QCOMPARE(digit.render().pixelColor(30, 5).alpha(), 0);
}

void TestFlipDigit::faceIsRerenderedForAnotherPixelRatio()
{
    Digit digit;
    digit.setNumber(5);
    digit.m_currentFace.setDevicePixelRatio(2.0);
    digit.render();
    QCOMPARE(digit.m_currentFace.devicePixelRatioF(), digit.devicePixelRatioF());
    QCOMPARE(digit.m_currentFace.size(), digit.size());
}

void TestFlipDigit::tinyWidgetPaintsWithoutWarnings()
{
    Digit digit;
    digit.resize(1, 1);
    digit.setNumber(8);
    digit.flipTo(3);
    digit.render();
    digit.resize(0, 0);
    digit.setNumber(1);
    QVERIFY(digit.m_currentFace.isNull());
}

QTEST_MAIN(TestFlipDigit)
#include "tst_flipdigit.moc"
