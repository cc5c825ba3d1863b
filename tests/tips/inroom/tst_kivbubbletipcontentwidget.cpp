/*
 * Checks a bubble panel with a title, a content text and an OK button, and above all the height
 * correction it returns from getYInterval. The correction compares measured text heights with
 * reference heights of 25 for the title and 42 for the content. Setting a title starts the value
 * afresh and setting content adds to it, so the order of the calls matters. The helpers repeat the
 * text measurement to build texts of a wanted line count for the fonts at hand.
 */
#include "tips/inroom/KivBubbleTipContentWidget.h"

#include "MessageCapture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Recognises the title by its fixed width, where minimum and maximum are equal. Another label
// fixed to the same width could be taken for it.
QLabel *titleOf(KivBubbleTipContentWidget &panel)
{
    const auto labels = panel.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->width() == KivBubbleTipContentWidget::kTextWidth && label->maximumWidth() == label->minimumWidth())
            return label;
    }
    return nullptr;
}

// Takes the first label that is not the title, so it relies on the panel having just these two.
QLabel *contentOf(KivBubbleTipContentWidget &panel)
{
    const auto labels = panel.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label != titleOf(panel))
            return label;
    }
    return nullptr;
}

// Wraps at word ends in a box 194 wide. Width and flags have to match the panel's own measurement,
// or the expected intervals drift apart.
int measured(QLabel *label, const QString &text)
{
    return label->fontMetrics().boundingRect(QRect(0, 0, 194, 800), Qt::AlignLeft | Qt::TextWordWrap, text).height();
}

// Adds words until the text wraps to the wanted number of lines in the measuring width.
QString textOfLines(QLabel *label, int lines)
{
    const int lineHeight = measured(label, QStringLiteral("x"));
    QString text;
    // The half line of slack absorbs small differences in line spacing. With a line height of 16
    // and two lines wanted the limit is 24: one line of 16 goes on, two lines of 32 stop.
    while (measured(label, text) < lines * lineHeight - lineHeight / 2)
        text += QStringLiteral("word ");
    return text.trimmed();
}

} // namespace

class TestKivBubbleTipContentWidget : public QObject
{
    Q_OBJECT

private slots:
    void stylesAndFonts();
    void shortTitleOneLineContentShrinks();
    void twoLineContentWithinReferenceKeepsZero();
    void longTitleAndTallContentAdd();
    void shortTitleResetsInterval();
    void okButtonEmitsAndStays();
};

void TestKivBubbleTipContentWidget::stylesAndFonts()
{
    MessageCapture capture;
    KivBubbleTipContentWidget panel;
    QVERIFY(titleOf(panel));
    QCOMPARE(titleOf(panel)->font().pixelSize(), 15);
    QCOMPARE(titleOf(panel)->font().weight(), int(QFont::Bold));
    QCOMPARE(contentOf(panel)->font().pixelSize(), 13);
    auto *button = panel.findChild<QPushButton *>();
    QCOMPARE(button->size(), QSize(66, 28));
    QCOMPARE(button->font().pixelSize(), 12);
    QVERIFY(button->styleSheet().contains(QStringLiteral("border-radius: 6px")));
    QCOMPARE(panel.getYInterval(), 0);
    // Renders the panel without showing it, so that messages raised while styling or painting are
    // captured too.
    panel.grab();
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestKivBubbleTipContentWidget::shortTitleOneLineContentShrinks()
{
    KivBubbleTipContentWidget panel;
    panel.setTipTitle(QStringLiteral("Tip"));
    QCOMPARE(panel.getYInterval(), 0);
    panel.setTipContent(QStringLiteral("Short content"));
    const int lineHeight = contentOf(panel)->fontMetrics().height();
    // One line is lower than the reference, so the value turns negative: a line height of 16 gives
    // 16 - 42 = -26.
    QCOMPARE(panel.getYInterval(), lineHeight - 42);
    QVERIFY(panel.getYInterval() < 0);
}

void TestKivBubbleTipContentWidget::twoLineContentWithinReferenceKeepsZero()
{
    KivBubbleTipContentWidget panel;
    panel.setTipTitle(QStringLiteral("Tip"));
    const QString twoLines = textOfLines(contentOf(panel), 2);
    QVERIFY(measured(contentOf(panel), twoLines) <= 42);
    panel.setTipContent(twoLines);
    // Only a single line shrinks the panel. Two lines of 32 in total also stay below 42, yet give
    // 0 and not -10.
    QCOMPARE(panel.getYInterval(), 0);
}

void TestKivBubbleTipContentWidget::longTitleAndTallContentAdd()
{
    KivBubbleTipContentWidget panel;
    const QString title = textOfLines(titleOf(panel), 2);
    const int titleHeight = measured(titleOf(panel), title);
    QVERIFY(titleHeight > 25);
    panel.setTipTitle(title);
    // Only the part above the reference counts: a title 36 high gives 11.
    QCOMPARE(panel.getYInterval(), titleHeight - 25);

    const QString content = textOfLines(contentOf(panel), 4);
    const int contentHeight = measured(contentOf(panel), content);
    QVERIFY(contentHeight > 42);
    panel.setTipContent(content);
    // Content 64 high adds 22 to the title's 11, making 33; setting it a second time below gives
    // 55.
    QCOMPARE(panel.getYInterval(), titleHeight - 25 + contentHeight - 42);
    // Each content adds its share again.
    panel.setTipContent(content);
    QCOMPARE(panel.getYInterval(), titleHeight - 25 + 2 * (contentHeight - 42));
}

void TestKivBubbleTipContentWidget::shortTitleResetsInterval()
{
    KivBubbleTipContentWidget panel;
    panel.setTipContent(textOfLines(contentOf(panel), 4));
    QVERIFY(panel.getYInterval() > 0);
    // A title that fits sets the value to 0 and drops the share of content set earlier. Callers
    // therefore set the title first.
    panel.setTipTitle(QStringLiteral("Tip"));
    QCOMPARE(panel.getYInterval(), 0);
}

void TestKivBubbleTipContentWidget::okButtonEmitsAndStays()
{
    KivBubbleTipContentWidget panel;
    panel.setOkButtonText(QStringLiteral("Got it"));
    panel.resize(226, 160);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *button = panel.findChild<QPushButton *>();
    QCOMPARE(button->text(), QStringLiteral("Got it"));
    QSignalSpy spy(&panel, &KivBubbleTipContentWidget::clickedOkButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The click is only reported; the panel does not hide itself.
    QVERIFY(panel.isVisible());
}

QTEST_MAIN(TestKivBubbleTipContentWidget)
#include "tst_kivbubbletipcontentwidget.moc"
