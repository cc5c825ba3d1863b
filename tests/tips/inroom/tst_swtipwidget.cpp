/*
 * Checks a red warning bar with a wrapping text label and a close button. The text comes from a
 * warning type or a custom string, and updateWidgetSize then derives the label and bar sizes from
 * the given width, so the tests set the text first and the size afterwards. Further tests cover
 * closing, which hides the bar and emits a signal, and dragging by the label, which has to be
 * enabled.
 */
#include "tips/inroom/SWTipWidget.h"

#include "MessageCapture.h"
#include "basic/TrId.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QLabel *textLabelOf(SWTipWidget &bar)
{
    return bar.findChild<QLabel *>(QStringLiteral("textLabel"));
}

// Takes the first button found, so a second one in the bar could make the tests click the wrong
// one.
QPushButton *closeButtonOf(SWTipWidget &bar)
{
    return bar.findChild<QPushButton *>();
}

} // namespace

class TestSWTipWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsWithFirstWarning();
    void warningByType_data();
    void warningByType();
    void oneLineTextKeepsMinimumHeight();
    void wrappedTextMakesBarTaller();
    void manyLinesMakeBarTaller();
    void hiddenCloseButtonWidensText();
    void narrowWidthGivesNoNegativeLabelWidth();
    void closeButtonHidesAndReports();
    void dragOnlyWhenAllowed();
    void paintsRedBar();
};

void TestSWTipWidget::startsWithFirstWarning()
{
    SWTipWidget bar;
    QCOMPARE(textLabelOf(bar)->text(), trId("ID_ChatMsgView_Tip1"));
    QCOMPARE(bar.width(), SWTipWidget::kFixedWidth);
}

// Types 0, 2 and 3 give the first warning; the other values tried here, including a negative one,
// give an empty text.
void TestSWTipWidget::warningByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("firstText");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("7") << 7 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestSWTipWidget::warningByType()
{
    QFETCH(int, type);
    QFETCH(bool, firstText);
    SWTipWidget bar;
    // Puts in a different text first, so that an empty result proves the label was cleared and the
    // first warning proves it was set again.
    bar.updateWarningText(QStringLiteral("custom"));
    bar.updateWarningText(type);
    QCOMPARE(textLabelOf(bar)->text(), firstText ? trId("ID_ChatMsgView_Tip1") : QString());
}

void TestSWTipWidget::oneLineTextKeepsMinimumHeight()
{
    QWidget parent;
    SWTipWidget bar(&parent);
    parent.show();
    bar.updateWarningText(QStringLiteral("Short"));
    bar.updateWidgetSize(500);
    QCOMPARE(bar.width(), 500);
    QCOMPARE(bar.height(), SWTipWidget::kMinimumHeight);
    const int spacing = QFontMetrics(textLabelOf(bar)->font()).lineSpacing();
    // The label gets one line more than the text needs, so a single line already takes two.
    QCOMPARE(textLabelOf(bar)->height(), 2 * spacing);
}

void TestSWTipWidget::wrappedTextMakesBarTaller()
{
    SWTipWidget bar;
    bar.updateWarningText(QStringLiteral("A warning long enough to wrap. ").repeated(12));
    bar.updateWidgetSize(300);
    QVERIFY(bar.height() > SWTipWidget::kMinimumHeight);
    const int spacing = QFontMetrics(textLabelOf(bar)->font()).lineSpacing();
    QCOMPARE(textLabelOf(bar)->font().pixelSize(), 12);
    // Above the minimum the bar is the label plus 15, and the label height is a whole number of
    // lines.
    QCOMPARE(bar.height(), textLabelOf(bar)->height() + 15);
    QCOMPARE(textLabelOf(bar)->height() % spacing, 0);
}

void TestSWTipWidget::manyLinesMakeBarTaller()
{
    QWidget parent;
    SWTipWidget bar(&parent);
    parent.show();
    const QString text = QStringLiteral("one\ntwo\nthree\nfour\nfive");
    bar.updateWarningText(text);
    bar.updateWidgetSize(500);
    const int spacing = QFontMetrics(textLabelOf(bar)->font()).lineSpacing();
    // Five lines plus the extra one make six. With a line spacing of 15 the label is 90 high and
    // the bar 90 + 15 = 105.
    QCOMPARE(textLabelOf(bar)->height(), 6 * spacing);
    QCOMPARE(bar.height(), qMax(SWTipWidget::kMinimumHeight, 6 * spacing + 15));
    QVERIFY(bar.height() > SWTipWidget::kMinimumHeight);
}

void TestSWTipWidget::hiddenCloseButtonWidensText()
{
    QWidget parent;
    SWTipWidget bar(&parent);
    parent.show();
    bar.updateWidgetSize(500);
    const int withClose = textLabelOf(bar)->width();
    // With the close button 74 of the width is not text, leaving 426.
    QCOMPARE(withClose, 500 - 74);
    bar.setCloseVisible(false);
    // The size is calculated again after the button is hidden. The text gains 59 and becomes 485
    // wide, so 15 of the 500 remain unused.
    bar.updateWidgetSize(500);
    QCOMPARE(textLabelOf(bar)->width(), withClose + 59);
}

void TestSWTipWidget::narrowWidthGivesNoNegativeLabelWidth()
{
    MessageCapture capture;
    QWidget parent;
    SWTipWidget bar(&parent);
    parent.show();
    bar.updateWidgetSize(40);
    // 40 - 74 would be -34. The width has to stop at 0, because Qt prints a warning for negative
    // sizes, which the capture would report.
    QCOMPARE(textLabelOf(bar)->width(), 0);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestSWTipWidget::closeButtonHidesAndReports()
{
    QWidget parent;
    auto *bar = new SWTipWidget(&parent);
    parent.show();
    QVERIFY(bar->isVisible());
    QSignalSpy hidden(bar, &SWTipWidget::hidenThis);
    QTest::mouseClick(closeButtonOf(*bar), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QCOMPARE(hidden.count(), 1);
    // The bar is hidden but not deleted: the parent still owns it, so it can be shown again.
    QCOMPARE(parent.findChildren<SWTipWidget *>().size(), 1);
}

void TestSWTipWidget::dragOnlyWhenAllowed()
{
    QWidget parent;
    parent.resize(900, 500);
    SWTipWidget bar(&parent);
    bar.move(10, 10);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QLabel *label = textLabelOf(bar);

    // Mouse events go to the label, since it covers the bar and has to pass a drag on to it.
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(label, QPoint(45, 25));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(45, 25));
    QCOMPARE(bar.pos(), QPoint(10, 10));

    bar.setCanDrag(true);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // QTest::mouseMove carries no buttons, so the drag move is sent by hand.
    const QPoint local(45, 25);
    // A move event names no button as its cause; the held left button belongs in the second,
    // separate argument.
    QMouseEvent move(QEvent::MouseMove, local, label->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    // The pointer went from (5, 5) to (45, 25), so the bar moves by 40 and 20 from (10, 10).
    QCOMPARE(bar.pos(), QPoint(50, 30));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, local);
    QApplication::sendEvent(label, &move);
    QCOMPARE(bar.pos(), QPoint(50, 30));
}

void TestSWTipWidget::paintsRedBar()
{
    SWTipWidget bar;
    // Without text no letter can cover the pixel read from the middle of the bar.
    bar.updateWarningText(QString());
    bar.updateWidgetSize(300);
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.pixelColor(150, bar.height() / 2), QColor(QStringLiteral("#F84F4F")));
}

QTEST_MAIN(TestSWTipWidget)
#include "tst_swtipwidget.moc"
