/*
 * Paints speech bubbles off screen and checks their geometry through sizes and single pixels. A
 * bubble measures its body, plus the arrow on the side it points to, plus a margin of 10 all round
 * when the shadow is on. The base class draws body and arrow; the text, tips and button variants
 * add a label in a layout that keeps the arrow's strip free, and can fit their height to the text.
 * The first numbers in the constructor calls are arrow width and height, body width and height,
 * and corner radius.
 */
#include "basic/popups/ArrowBubbleTextButtonWidget.h"
#include "basic/popups/ArrowBubbleTextWidget.h"
#include "basic/popups/ArrowBubbleWidgetBase.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

namespace {

const QColor kFill(255, 0, 0);

// Accepts a near match because antialiasing blends edge pixels; a pixel only half covered by the
// bubble fails the alpha limit.
bool filled(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 200 && c.red() > 200 && c.green() < 60;
}

QImage paint(QWidget &w)
{
    // grab() also draws widgets that were never shown, and leaves the pixels around a translucent
    // bubble transparent.
    return w.grab().toImage();
}

using Base = ArrowBubbleWidgetBase;

} // namespace

class TestArrowBubbles : public QObject
{
    Q_OBJECT

private slots:
    void defaultComposedSize();
    void composedSizeWithShadow_data();
    void composedSizeWithShadow();
    void shadowMarginPlacesBody();
    void arrowOffsetIsClamped_data();
    void arrowOffsetIsClamped();
    void sideArrowsPointOutward_data();
    void sideArrowsPointOutward();
    void bodyGrowsButNeverShrinks();
    void textBubbleLayoutLeavesArrowSide_data();
    void textBubbleLayoutLeavesArrowSide();
    void heightFollowsText_data();
    void heightFollowsText();
    void labelHintSizeSetsBodyHeight();
    void tipsTextColour();
    void sizePoliciesReachLabelAndBubble();
    void bottomButtonReportsClicks();
};

void TestArrowBubbles::defaultComposedSize()
{
    Base bubble;
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!bubble.graphicsEffect());
    bubble.setComposedFixedSize();
    QCOMPARE(bubble.size(), QSize(100, 60));
    const QImage image = paint(bubble);
    QCOMPARE(image.pixelColor(50, 30), QColor(Qt::white));
    // Top arrow at the clamped offset 0: tip at x 10, base on the body's top edge.
    QCOMPARE(image.pixelColor(10, 5).alpha(), 255);
    QCOMPARE(image.pixelColor(50, 5).alpha(), 0);
}

void TestArrowBubbles::composedSizeWithShadow_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QSize>("size");
    // A side arrow adds to the width: 100 + 10 + 2 * 10 = 130 by 50 + 2 * 10 = 70. A top or bottom
    // arrow adds to the height: 120 by 50 + 10 + 2 * 10 = 80.
    QTest::newRow("left") << int(Base::LeftArrow) << QSize(130, 70);
    QTest::newRow("right") << int(Base::RightArrow) << QSize(130, 70);
    QTest::newRow("top") << int(Base::TopArrow) << QSize(120, 80);
    QTest::newRow("bottom") << int(Base::BottomArrow) << QSize(120, 80);
}

void TestArrowBubbles::composedSizeWithShadow()
{
    QFETCH(int, position);
    QFETCH(QSize, size);
    Base bubble(nullptr, 20, 10, 100, 50, 10, kFill, Base::ArrowPosition(position), 0, 0, true, 2, 8);
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(bubble.graphicsEffect()));
    bubble.setComposedFixedSize();
    QCOMPARE(bubble.size(), size);

    // Needs a fresh bubble, as the first one is already fixed both ways. Fixing the width must
    // leave the height free up to Qt's limit until the height is fixed too.
    Base widthOnly(nullptr, 20, 10, 100, 50, 10, kFill, Base::ArrowPosition(position), 0, 0, true, 2, 8);
    widthOnly.setComposedFixedWidth();
    QCOMPARE(widthOnly.minimumWidth(), size.width());
    QCOMPARE(widthOnly.maximumHeight(), QWIDGETSIZE_MAX);
    widthOnly.setComposedFixedHeight();
    QCOMPARE(widthOnly.maximumSize(), size);
}

void TestArrowBubbles::shadowMarginPlacesBody()
{
    // A transparent shadow keeps the body's own pixels readable.
    Base bubble(nullptr, 20, 10, 100, 50, 10, kFill, Base::LeftArrow, 0, 0, true, 2, 8, QColor(0, 0, 0, 0));
    bubble.setComposedFixedSize();
    const QImage image = paint(bubble);
    // m = 10: the body starts at (20, 10); the arrow's tip is at (10, 20).
    QVERIFY(filled(image, 21, 40));
    // The probes lie in pairs on both sides of an edge, a few pixels off because of antialiasing:
    // 21 and 18 around the body's left edge at 20, 11 and 8 around its top at 10, 13 and 8 around
    // the tip at 10.
    QVERIFY(!filled(image, 18, 40));
    QVERIFY(filled(image, 60, 11));
    QVERIFY(!filled(image, 60, 8));
    QVERIFY(filled(image, 13, 20));
    QVERIFY(!filled(image, 8, 20));
}

void TestArrowBubbles::arrowOffsetIsClamped_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("tipX");
    // The offset is the x of the tip. It is kept half an arrow width, 10, away from both ends of
    // the 100 px body, so it ranges from 10 to 90.
    QTest::newRow("zero") << 0 << 10;
    QTest::newRow("inside") << 40 << 40;
    QTest::newRow("far right") << 1000 << 90;
    QTest::newRow("negative") << -50 << 10;
}

void TestArrowBubbles::arrowOffsetIsClamped()
{
    QFETCH(int, offset);
    QFETCH(int, tipX);
    Base bubble(nullptr, 20, 10, 100, 50, 10, kFill, Base::TopArrow);
    bubble.setArrowOffset(offset, 0);
    bubble.setComposedFixedSize();
    const QImage image = paint(bubble);
    // The arrow is 20 wide and 10 high, so at y = 3 it reaches about 3 px to each side of the tip;
    // 6 px away is outside.
    QVERIFY(filled(image, tipX, 3));
    QVERIFY(!filled(image, tipX - 6, 3));
    QVERIFY(!filled(image, tipX + 6, 3));
}

void TestArrowBubbles::sideArrowsPointOutward_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("nearTip");
    QTest::addColumn<QPoint>("besideTip");
    // 100 x 50 body, arrow 20 x 10, offsets 30 (x) and 25 (y).
    QTest::newRow("bottom") << int(Base::BottomArrow) << QPoint(30, 57) << QPoint(45, 57);
    // The tip is at x = 0 for the left arrow, at 100 + 10 = 110 for the right and at y = 60 for
    // the bottom. The first probe lies 3 px inside the tip, the second 15 px beside it.
    QTest::newRow("left") << int(Base::LeftArrow) << QPoint(3, 25) << QPoint(3, 40);
    QTest::newRow("right") << int(Base::RightArrow) << QPoint(107, 25) << QPoint(107, 40);
}

void TestArrowBubbles::sideArrowsPointOutward()
{
    QFETCH(int, position);
    QFETCH(QPoint, nearTip);
    QFETCH(QPoint, besideTip);
    Base bubble(nullptr, 20, 10, 100, 50, 0, kFill, Base::ArrowPosition(position), 30, 25);
    bubble.setComposedFixedSize();
    const QImage image = paint(bubble);
    QVERIFY(filled(image, nearTip.x(), nearTip.y()));
    QVERIFY(!filled(image, besideTip.x(), besideTip.y()));
}

void TestArrowBubbles::bodyGrowsButNeverShrinks()
{
    Base bubble(nullptr, 20, 10, 50, 30, 10, kFill, Base::TopArrow);
    bubble.resize(200, 100);
    QImage image = paint(bubble);
    // 200 x 100 less the arrow's 10 gives a 200 x 90 body; the initial 50 x 30 would not reach x =
    // 195.
    QVERIFY(filled(image, 195, 55));
    // A body shrunk to 120 x 70 would leave (119, 79) and (119, 11) empty at its rounded corners.
    bubble.resize(120, 80);
    image = paint(bubble);
    // Still the 200 x 90 body: its rounded corner lies outside the smaller widget.
    QVERIFY(filled(image, 119, 79));
    QVERIFY(filled(image, 119, 11));
}

void TestArrowBubbles::textBubbleLayoutLeavesArrowSide_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QVector<int>>("margins"); // left, top, right, bottom
    // 12 is the arrow height the test passes and matches none of its other size arguments, so the
    // margin can be traced to the arrow.
    QTest::newRow("top") << int(Base::TopArrow) << QVector<int> { 0, 12, 0, 0 };
    QTest::newRow("bottom") << int(Base::BottomArrow) << QVector<int> { 0, 0, 0, 12 };
    QTest::newRow("left") << int(Base::LeftArrow) << QVector<int> { 12, 0, 0, 0 };
    QTest::newRow("right") << int(Base::RightArrow) << QVector<int> { 0, 0, 12, 0 };
}

void TestArrowBubbles::textBubbleLayoutLeavesArrowSide()
{
    QFETCH(int, position);
    QFETCH(QVector<int>, margins);
    const QMargins expected(margins[0], margins[1], margins[2], margins[3]);
    ArrowBubbleTextWidget text(nullptr, 20, 12, 100, 50, 10, kFill, Base::ArrowPosition(position));
    QCOMPARE(text.layout()->contentsMargins(), expected);
    QCOMPARE(text.textLabel()->objectName(), QStringLiteral("txtLabel"));
    QVERIFY(text.textLabel()->wordWrap());
    ArrowBubbleTextTipsWidget tips(nullptr, 20, 12, 100, 50, 10, kFill, Base::ArrowPosition(position));
    QCOMPARE(tips.layout()->contentsMargins(), expected);
    QCOMPARE(tips.textLabel()->alignment(), Qt::Alignment(Qt::AlignLeft));

    text.setRootLayoutContentMargins(1, 2, 3, 4);
    QCOMPARE(text.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
}

void TestArrowBubbles::heightFollowsText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("text, top") << "text" << int(Base::TopArrow) << false;
    QTest::newRow("text, left, shadow") << "text" << int(Base::LeftArrow) << true;
    QTest::newRow("tips, top") << "tips" << int(Base::TopArrow) << false;
    QTest::newRow("tips, right, shadow") << "tips" << int(Base::RightArrow) << true;
    QTest::newRow("button, bottom") << "button" << int(Base::BottomArrow) << false;
}

// Expects the height to be one text line plus the shadow margins, a fixed padding, and the arrow
// if it is above or below. A text bubble with left arrow and shadow gives line + 20 + 24 + 0; tips
// with a top arrow give line + 10 + 20 + 10.
void TestArrowBubbles::heightFollowsText()
{
    QFETCH(QString, kind);
    QFETCH(int, position);
    QFETCH(bool, shadow);
    const auto pos = Base::ArrowPosition(position);
    const QString text = QStringLiteral("Short tip");
    const int m = shadow ? 10 : 0;
    const int a = (pos == Base::TopArrow || pos == Base::BottomArrow) ? 10 : 0;

    if (kind == QLatin1String("button")) {
        ArrowBubbleTextButtonWidget bubble(nullptr, 20, 10, 300, 50, 10, kFill, pos, 0, 0, shadow, 2, 8);
        bubble.setText(text);
        bubble.setBottomBtnText(QStringLiteral("Got it"));
        bubble.resize(300, 200);
        // Forces the layout pass that would otherwise wait for the event loop; the row's geometry
        // is read right after it.
        bubble.layout()->activate();
        // The button row is the second item of the layout. If the button were not a direct child
        // of the bubble, -1 would make the next check fail.
        const int row = bubble.getBottomDefaultBtn()->parentWidget() == &bubble
            ? bubble.layout()->itemAt(1)->geometry().height()
            : -1;
        QVERIFY(row > 0);
        bubble.adjustHeightByTxtLabelContent(280);
        const int line = bubble.textLabel()->fontMetrics().height();
        QCOMPARE(bubble.textLabel()->height(), line);
        // The button row and another 40 px come on top of what the text bubble needs.
        QCOMPARE(bubble.height(), line + 2 * m + 24 + a + row + 40);
        return;
    }

    // Each class is set up through its own type and then held as a QWidget, so the checks at the
    // end serve both. The label belongs to the bubble and is valid only as long as it lives.
    std::unique_ptr<QWidget> bubble;
    QLabel *label = nullptr;
    int extra = 0;
    int padding = 24;
    if (kind == QLatin1String("text")) {
        auto *b = new ArrowBubbleTextWidget(nullptr, 20, 10, 300, 50, 10, kFill, pos, 0, 0, shadow, 2, 8);
        b->setText(text);
        b->adjustHeightByTxtLabelContent(280);
        label = b->textLabel();
        bubble.reset(b);
    } else {
        auto *b = new ArrowBubbleTextTipsWidget(nullptr, 20, 10, 300, 50, 10, kFill, pos, 0, 0, shadow, 2, 8);
        b->setText(text);
        b->adjustHeightByTxtLabelContent(280);
        label = b->textLabel();
        bubble.reset(b);
        // The tips label is 10 px taller than its text line, and its padding is 20 instead of 24.
        extra = 10;
        padding = 20;
    }
    const int line = label->fontMetrics().height();
    QCOMPARE(label->height(), line + extra);
    QCOMPARE(bubble->height(), line + extra + 2 * m + padding + a);
}

void TestArrowBubbles::labelHintSizeSetsBodyHeight()
{
    ArrowBubbleTextWidget bubble(nullptr, 20, 10, 300, 20, 0, kFill, Base::TopArrow);
    bubble.setText(QStringLiteral("Hint"));
    bubble.setLabelHintSize();
    const QSize hint = bubble.textLabel()->sizeHint();
    QCOMPARE(bubble.textLabel()->size(), hint);
    // The body is now hint + 24 high although the widget was not resized.
    bubble.setComposedFixedSize();
    // The last 10 is the arrow's height; the shadow is off and adds nothing.
    QCOMPARE(bubble.height(), hint.height() + 24 + 10);
}

void TestArrowBubbles::tipsTextColour()
{
    ArrowBubbleTextTipsWidget tips;
    tips.setTextColor(QColor(0x12, 0xab, 0xEF));
    // The whole style sheet is compared as text, so a change of order or spacing fails too. The
    // colour appears in lower-case hex.
    QCOMPARE(tips.textLabel()->styleSheet(), QStringLiteral("color: #12abef;font-size:14px;font-weight:400;"));
    tips.setTextAlignment(Qt::AlignCenter);
    QCOMPARE(tips.textLabel()->alignment(), Qt::Alignment(Qt::AlignCenter));
}

void TestArrowBubbles::sizePoliciesReachLabelAndBubble()
{
    ArrowBubbleTextWidget bubble;
    // The directions get different policies, so a vertical setter that also changed the horizontal
    // policy would be noticed.
    bubble.setHorizontalSizePolicy(QSizePolicy::Fixed);
    bubble.setVerticalSizePolicy(QSizePolicy::Expanding);
    QCOMPARE(bubble.textLabel()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(bubble.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(bubble.textLabel()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(bubble.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestArrowBubbles::bottomButtonReportsClicks()
{
    ArrowBubbleTextButtonWidget bubble;
    QPushButton *button = bubble.getBottomDefaultBtn();
    QCOMPARE(button->objectName(), QStringLiteral("defaultBtn"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    bubble.setBottomBtnLayoutSpacing(7);
    bubble.setBottomBtnLayoutMargin(1, 2, 3, 4);
    // The button sits in a nested layout, the second item of the bubble's own. The cast gives null
    // for another kind of layout, and the test then stops before using it.
    auto *row = qobject_cast<QHBoxLayout *>(bubble.layout()->itemAt(1)->layout());
    QVERIFY(row);
    QCOMPARE(row->spacing(), 7);
    QCOMPARE(row->contentsMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(row->itemAt(1)->widget(), button);

    // Comparing the whole list at the end checks both that the signal came once and that it named
    // this button.
    QList<QPushButton *> clicked;
    connect(&bubble, &ArrowBubbleTextButtonWidget::signalBottomBtnClicked, this,
        [&clicked](QPushButton *btn) { clicked << btn; });
    bubble.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked, QList<QPushButton *> { button });
}

QTEST_MAIN(TestArrowBubbles)
#include "tst_arrowbubbles.moc"
