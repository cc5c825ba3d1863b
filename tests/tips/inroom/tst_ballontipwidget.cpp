/*
 * Checks a balloon tip made of a content area and four side strips that hold the arrow triangles.
 * Each test builds its own tip, fills it through build and looks up the inner widgets by object
 * name, so those names are part of what is tested. Direction decides which strip shows, while the
 * arrow position places the triangle along its strip; the two can be set in either order. Geometry
 * is read only after the window is exposed or by retrying, because layouts settle late.
 */
#include "tips/inroom/BallonTipWidget.h"

#include "MessageCapture.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Searches all descendants and returns null for an unknown name. Callers use the result unchecked,
// so a renamed widget crashes the test instead of failing it.
QWidget *part(BallonTipWidget &tip, const char *name)
{
    return tip.findChild<QWidget *>(QLatin1String(name));
}

// Gives the tip text long enough to wrap in a content area 200 wide, with a button below it.
void build(BallonTipWidget &tip)
{
    tip.setTipText(QStringLiteral("The lesson starts in five minutes. Prepare your materials."));
    tip.setButtonText(QStringLiteral("OK"));
    tip.setContentWidgetWidth(200);
}

} // namespace

class TestBallonTipWidget : public QObject
{
    Q_OBJECT

private slots:
    void readsItsStyleSheet();
    void freshBalloonShowsNoTriangle();
    void directionShowsItsStrip_data();
    void directionShowsItsStrip();
    void unknownDirectionShowsNothing();
    void contentWidthAddsSideStrips();
    void arrowPositionAlongSide_data();
    void arrowPositionAlongSide();
    void arrowPlacedWhileHiddenShowsWithStrip();
    void defaultSpacingBetweenTextAndButton();
    void contentMarginsApply();
    void okButtonEmitsAndStaysVisible();
};

void TestBallonTipWidget::readsItsStyleSheet()
{
    // The style sheet is read from the compiled-in resources, so the test program has to link them
    // too.
    QFile file(QStringLiteral(":/qss/BallonTipWidget.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    BallonTipWidget tip;
    QCOMPARE(tip.styleSheet(), QString::fromUtf8(file.readAll()));
    QVERIFY(tip.testAttribute(Qt::WA_TranslucentBackground));
}

void TestBallonTipWidget::freshBalloonShowsNoTriangle()
{
    BallonTipWidget tip;
    build(tip);
    // Needed for the checks to mean anything: children of a hidden window report themselves as not
    // visible, whatever their own state.
    tip.show();
    for (const char *name : { "leftWidget", "topWidget", "rightWidget", "bottomWidget" })
        QVERIFY2(!part(tip, name)->isVisible(), name);
    QVERIFY(part(tip, "contentWidget")->isVisible());
}

// The direction travels as int, which test columns accept without registering the enum as a meta
// type.
void TestBallonTipWidget::directionShowsItsStrip_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("strip");
    QTest::newRow("bottom") << int(BallonTipWidget::Bottom) << QStringLiteral("bottomWidget");
    QTest::newRow("left") << int(BallonTipWidget::Left) << QStringLiteral("leftWidget");
    QTest::newRow("right") << int(BallonTipWidget::Right) << QStringLiteral("rightWidget");
    QTest::newRow("top") << int(BallonTipWidget::Top) << QStringLiteral("topWidget");
}

void TestBallonTipWidget::directionShowsItsStrip()
{
    QFETCH(int, direction);
    QFETCH(QString, strip);
    BallonTipWidget tip;
    build(tip);
    tip.show();
    tip.setDirection(BallonTipWidget::BallonTipDirection(direction));
    // Compares every strip, so a wrong extra strip fails just as a missing one does.
    for (const char *name : { "leftWidget", "topWidget", "rightWidget", "bottomWidget" })
        QCOMPARE(part(tip, name)->isVisible(), strip == QLatin1String(name));
    // A second side adds its strip; the first stays.
    const auto other = direction == BallonTipWidget::Top ? BallonTipWidget::Left : BallonTipWidget::Top;
    tip.setDirection(other);
    QVERIFY(tip.findChild<QWidget *>(strip)->isVisible());
}

void TestBallonTipWidget::unknownDirectionShowsNothing()
{
    // Created before the widgets so that messages from their construction are caught as well.
    MessageCapture capture;
    // As the host places it: a child of the window it points into.
    QWidget window;
    window.resize(400, 300);
    BallonTipWidget tip(&window);
    build(tip);
    window.show();
    // Neither 7 here nor 0 in the next call may match a side; both have to be ignored without a
    // message.
    tip.setDirection(BallonTipWidget::BallonTipDirection(7));
    tip.setArrowPosition(BallonTipWidget::BallonTipDirection(0), 1, 0);
    for (const char *name : { "leftWidget", "topWidget", "rightWidget", "bottomWidget" })
        QVERIFY(!part(tip, name)->isVisible());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestBallonTipWidget::contentWidthAddsSideStrips()
{
    BallonTipWidget tip;
    build(tip);
    // 200 for the content plus 18 for the strips at the left and right. The room is reserved
    // before any strip shows, so turning on the left one below leaves the width alone.
    QCOMPARE(tip.width(), 218);
    QCOMPARE(part(tip, "contentWidget")->width(), 200);
    tip.setDirection(BallonTipWidget::Left);
    QCOMPARE(tip.width(), 218);
}

// The two numbers act as shares of free space before and after the triangle: 0 and 1 push it to
// the start, 1 and 0 to the far end, and equal shares such as 2 and 2 centre it.
void TestBallonTipWidget::arrowPositionAlongSide_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");
    QTest::addColumn<QString>("triangle");
    QTest::addColumn<int>("where"); // -1 start, 0 centre, 1 far end
    QTest::newRow("top start") << int(BallonTipWidget::Top) << 0 << 1 << QStringLiteral("topTriangle") << -1;
    QTest::newRow("top end") << int(BallonTipWidget::Top) << 1 << 0 << QStringLiteral("topTriangle") << 1;
    QTest::newRow("bottom centre") << int(BallonTipWidget::Bottom) << 2 << 2 << QStringLiteral("bottomTriangle") << 0;
    QTest::newRow("left start") << int(BallonTipWidget::Left) << 0 << 1 << QStringLiteral("leftTriangle") << -1;
    QTest::newRow("right end") << int(BallonTipWidget::Right) << 1 << 0 << QStringLiteral("rightTriangle") << 1;
}

void TestBallonTipWidget::arrowPositionAlongSide()
{
    QFETCH(int, direction);
    QFETCH(int, leading);
    QFETCH(int, trailing);
    QFETCH(QString, triangle);
    QFETCH(int, where);
    BallonTipWidget tip;
    build(tip);
    const auto side = BallonTipWidget::BallonTipDirection(direction);
    tip.setDirection(side);
    tip.setArrowPosition(side, leading, trailing);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));

    auto *label = tip.findChild<QLabel *>(triangle);
    // The triangle's position is relative to its parent strip, so start and length use the same
    // coordinates.
    QWidget *strip = label->parentWidget();
    // Top and bottom strips run along x, left and right ones along y; the measurements below
    // follow that axis.
    const bool horizontal = side == BallonTipWidget::Top || side == BallonTipWidget::Bottom;
    const int start = horizontal ? label->x() : label->y();
    const int length = horizontal ? strip->width() : strip->height();
    const int size = horizontal ? label->width() : label->height();
    QVERIFY(label->isVisible());
    // At the far end the triangle's end meets the strip's end. The centre allows one pixel for
    // rounding: a length of 218 and a size of 15 leave 203, which cannot be halved evenly.
    if (where < 0)
        QCOMPARE(start, 0);
    else if (where > 0)
        QCOMPARE(start + size, length);
    else
        QVERIFY(qAbs(start - (length - size) / 2) <= 1);
}

void TestBallonTipWidget::arrowPlacedWhileHiddenShowsWithStrip()
{
    BallonTipWidget tip;
    build(tip);
    tip.setArrowPosition(BallonTipWidget::Bottom, 1, 0);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    auto *triangle = tip.findChild<QLabel *>(QStringLiteral("bottomTriangle"));
    // The position alone shows nothing, since the strip is still hidden, but it has to be
    // remembered until the direction is set.
    QVERIFY(!triangle->isVisible());
    tip.setDirection(BallonTipWidget::Bottom);
    QTRY_VERIFY(triangle->isVisible());
    // QRect::right is x + width - 1, so in a strip 218 wide a triangle at the end has its right
    // edge at 217.
    QTRY_COMPARE(triangle->geometry().right(), triangle->parentWidget()->width() - 1);
}

void TestBallonTipWidget::defaultSpacingBetweenTextAndButton()
{
    BallonTipWidget tip;
    build(tip);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    auto *text = tip.findChild<QLabel *>(QStringLiteral("textLabel"));
    auto *button = tip.findChild<QPushButton *>(QStringLiteral("okBtn"));
    // The bottom of a QRect is its last row, so 1 is added to reach the first row below the text.
    // A label ending at row 41 with the button at y 62 leaves 62 - 42 = 20. The subtraction relies
    // on both having the same parent.
    QCOMPARE(button->y() - (text->geometry().bottom() + 1), 20);

    // The second constructor argument replaces the default gap of 20.
    BallonTipWidget wide(nullptr, 35);
    build(wide);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    text = wide.findChild<QLabel *>(QStringLiteral("textLabel"));
    button = wide.findChild<QPushButton *>(QStringLiteral("okBtn"));
    QCOMPARE(button->y() - (text->geometry().bottom() + 1), 35);
}

void TestBallonTipWidget::contentMarginsApply()
{
    BallonTipWidget tip;
    build(tip);
    QCOMPARE(part(tip, "contentWidget")->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    // The order is left, top, right, bottom, as in QMargins; the four different values expose any
    // swap.
    tip.setContentMargins(4, 6, 8, 10);
    QCOMPARE(part(tip, "contentWidget")->layout()->contentsMargins(), QMargins(4, 6, 8, 10));
}

void TestBallonTipWidget::okButtonEmitsAndStaysVisible()
{
    BallonTipWidget tip;
    build(tip);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    auto *button = tip.findChild<QPushButton *>(QStringLiteral("okBtn"));
    QCOMPARE(button->text(), QStringLiteral("OK"));
    // A short text such as OK must not shrink the button below this minimum size.
    QVERIFY(button->width() >= 72 && button->height() >= 24);
    QSignalSpy spy(&tip, &BallonTipWidget::closeTipWidget);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The tip only reports the click; hiding or closing it is left to whoever receives the signal.
    QVERIFY(tip.isVisible());
}

QTEST_MAIN(TestBallonTipWidget)
#include "tst_ballontipwidget.moc"
