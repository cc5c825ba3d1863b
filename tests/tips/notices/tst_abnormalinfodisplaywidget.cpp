/*
 * Checks a notice bar by rebuilding its text layout independently and comparing heights, by moving
 * and releasing the mouse over its link and cross, and by sampling grabbed pixels. The two
 * geometry helpers repeat the bar's margins, fonts and styles, so a change to those in the widget
 * has to be made here too. The bar's width must be set before its text, since the width decides
 * the wrapping and the bar then picks its own height. The flash test steers the animation's clock
 * by hand instead of waiting.
 */
#include "tips/notices/AbnormalInfoDisplayWidget.h"

#include "MessageCapture.h"

#include <QAbstractTextDocumentLayout>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QtMath>

namespace {

// The document height the bar lays out for text at that width.
int documentHeight(const QString &html, int width)
{
    // A default style sheet affects only HTML inserted after it is set, so options, font and style
    // come before insertHtml. The width comes last and triggers the wrapping that the height
    // depends on.
    QTextDocument document;
    document.setDocumentMargin(0);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    QFont font = document.defaultFont();
    font.setPixelSize(12);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(
        QStringLiteral("a{color:#009265;text-decoration:none;} p{color:#1C1F25;white-space:pre-wrap;}"));
    QTextCursor cursor(&document);
    cursor.insertHtml(html);
    document.setTextWidth(width);
    // Rounded up, because a fractional height cut down would clip the last line.
    return qCeil(document.size().height());
}

// Text rectangle with the default margins for a bar of that width.
QRect textRect(int width, int height, bool closeDrawn = true)
{
    // For a bar 360 wide the outer margins leave x 12 to 347. Icon and gaps move the left edge to
    // 45, the cross and right margin bring the right edge to 315, so the text gets 271 pixels.
    // Without the cross it gets 26 more.
    QRect r = QRect(0, 0, width, height).marginsRemoved(QMargins(12, 8, 12, 8));
    r.setLeft(r.left() + 10 + 17 + 6);
    r.setTop(r.top() + 10);
    r.setBottom(r.bottom() - 10);
    r.setRight(r.right() - 6 - (closeDrawn ? 26 : 0));
    return r;
}

// The first point of the first text line over which the bar shows a pointing hand.
QPoint findLinkPoint(AbnormalInfoDisplayWidget &bar)
{
    // The scan needs a bar that is already laid out and a link on the first line, as it tries a
    // single row about half a line down. It stops at the text's right edge, so the hand shown over
    // the close cross cannot be taken for a link.
    const QRect text = textRect(bar.width(), bar.height());
    const int y = text.top() + 6;
    for (int x = text.left(); x <= text.right(); ++x) {
        QTest::mouseMove(&bar, QPoint(x, y));
        if (bar.cursor().shape() == Qt::PointingHandCursor)
            return QPoint(x, y);
    }
    // A point outside the bar stands for no link; callers test for it.
    return QPoint(-1, -1);
}

} // namespace

class TestAbnormalInfoDisplayWidget : public QObject
{
    Q_OBJECT

private slots:
    void testHeightFollowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("html");
        QTest::newRow("message only") << QStringLiteral("Network is unstable") << QString()
                                      << QStringLiteral("<p>Network is unstable</p>");
        QTest::newRow("long message wraps")
            << QStringLiteral("The connection to the classroom was lost, we are trying again. ").repeated(6)
            << QString()
            << QStringLiteral("<p>%1</p>")
                   .arg(QStringLiteral("The connection to the classroom was lost, we are trying again. ").repeated(6));
        // The link shares the message's paragraph and brings its own leading space, so it counts
        // towards the line width and can change where the text wraps.
        QTest::newRow("with link") << QStringLiteral("Camera blocked.") << QStringLiteral("Fix it")
                                   << QStringLiteral("<p>Camera blocked. <a href=' Fix it'> Fix it</a></p>");
    }
    void testHeightFollowsTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        QFETCH(QString, html);
        MessageCapture capture;
        AbnormalInfoDisplayWidget bar;
        bar.resize(360, 40);
        bar.setAbnormalInfoText(text, link);
        // Only the width of the text rectangle is used, so the height of 40 passed here has no
        // effect. The 36 is what surrounds the text vertically: 8 + 10 above and 10 + 8 below.
        const int expected = documentHeight(html, textRect(360, 40).width()) + 36;
        QCOMPARE(bar.height(), expected);
        // A second layout at the same width keeps the height.
        bar.resize(360, bar.height());
        QCOMPARE(bar.height(), expected);
        KIV_VERIFY_NO_PROBLEMS(capture);
    }

    void testHidingTheCrossWidensTheText()
    {
        const QString text = QStringLiteral("word ").repeated(60);
        AbnormalInfoDisplayWidget bar;
        bar.resize(300, 40);
        // Set before the text, so the layout already has the wider area: 237 pixels instead of 211
        // for a bar 300 wide. Sixty words make the text wrap, so a wrong width can show up as a
        // different number of lines.
        bar.setIsDrawCloseBtn(false);
        bar.setAbnormalInfoText(text, QString());
        const QString html = QStringLiteral("<p>%1</p>").arg(text);
        QCOMPARE(bar.height(), documentHeight(html, textRect(300, 40, false).width()) + 36);
    }

    void testLinkHoverAndClick()
    {
        AbnormalInfoDisplayWidget bar;
        bar.setBackgroundColor(Qt::white);
        bar.resize(400, 40);
        bar.setAbnormalInfoText(QStringLiteral("Camera blocked."), QStringLiteral("Fix it"));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QPoint link = findLinkPoint(bar);
        QVERIFY(link.x() > 0);
        // The message itself is not a link.
        QTest::mouseMove(&bar, textRect(bar.width(), bar.height()).topLeft() + QPoint(2, 6));
        QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);

        QSignalSpy clicked(&bar, &AbnormalInfoDisplayWidget::clickLinkText);
        QSignalSpy closed(&bar, &AbnormalInfoDisplayWidget::closeWidget);
        // The pointer was last moved onto the message, so the position in the release event has to
        // decide what was hit. Only the left button counts, and no press is needed beforehand.
        QTest::mouseRelease(&bar, Qt::RightButton, {}, link);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, link);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(closed.count(), 0);

        // A new text lays out again and the link is still found once.
        bar.setAbnormalInfoText(QStringLiteral("Camera blocked."), QStringLiteral("Fix it"));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, link);
        // A total of 3 would mean that one release was reported twice.
        QCOMPARE(clicked.count(), 2);
    }

    void testNoLinkGivesNoPointingHand()
    {
        AbnormalInfoDisplayWidget bar;
        bar.resize(400, 40);
        // The message brings an anchor of its own while the link argument is empty. Only the link
        // argument may produce a clickable area.
        bar.setAbnormalInfoText(QStringLiteral("See <a href='x'>here</a> for help"), QString());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(findLinkPoint(bar), QPoint(-1, -1));
    }

    void testCloseCross()
    {
        AbnormalInfoDisplayWidget bar;
        bar.resize(400, 40);
        bar.setAbnormalInfoText(QStringLiteral("Network is unstable"), QString());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy closed(&bar, &AbnormalInfoDisplayWidget::closeWidget);
        const QRect valid = bar.rect().marginsRemoved(QMargins(12, 8, 12, 8));
        // The cross is 14 pixels square and sits 12 in from the right and top of the bar's inner
        // area; adding 7 hits its centre. In a bar 400 wide that is x 368, y 27, to the right of
        // the text.
        const QPoint cross(valid.right() - 12 - 14 + 7, valid.top() + 12 + 7);
        QTest::mouseMove(&bar, cross);
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, cross);
        QCOMPARE(closed.count(), 1);
        bar.setIsDrawCloseBtn(false);
        // With the cross hidden the same spot must be dead, so the count stays at 1.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, cross);
        QCOMPARE(closed.count(), 1);
    }

    void testPaintsTheBar()
    {
        QWidget stage;
        // Blue is neither the fill nor the border colour, which makes the places the bar leaves
        // unpainted easy to tell.
        stage.setStyleSheet(QStringLiteral("background: #0000ff;"));
        stage.resize(400, 100);
        auto *bar = new AbnormalInfoDisplayWidget(&stage);
        bar->setBackgroundColor(QColor(0xff, 0xee, 0xee));
        bar->setBorderColor(QColor(0xff, 0x00, 0x00));
        bar->resize(400, 40);
        bar->setAbnormalInfoText(QStringLiteral("x"), QString());
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        const QImage image = bar->grab().toImage();
        // Inside the bar, away from icon and text.
        QCOMPARE(image.pixelColor(bar->width() / 2, bar->height() / 2), QColor(0xff, 0xee, 0xee));
        // The border margin stays free.
        QCOMPARE(image.pixelColor(4, bar->height() / 2), QColor(0x00, 0x00, 0xff));
        // Outline on the bar's left edge (its outer half shows through the fill).
        const QColor edge = image.pixelColor(11, bar->height() / 2);
        // Bounds are used because the outline may blend with its surroundings. Low green rules out
        // the fill, whose green is 0xee, and high red rules out the plain blue stage.
        QVERIFY2(edge.red() > 0x60 && edge.green() < 0x40, qPrintable(edge.name()));
    }

    void testTextMarginMovesTheIcon_data()
    {
        QTest::addColumn<int>("top");
        QTest::newRow("default") << 10;
        QTest::newRow("top 4") << 4;
    }
    void testTextMarginMovesTheIcon()
    {
        QFETCH(int, top);
        AbnormalInfoDisplayWidget bar;
        bar.setBackgroundColor(Qt::white);
        bar.setWarningIconPath(QStringLiteral(":/tips_notices/solid.svg"));
        bar.setIsDrawCloseBtn(false);
        // The default row skips the setter, so it tests the bar's built-in margin and not a value
        // passed in.
        if (top != 10)
            bar.setTextMargin(QMargins(6, top, 6, 10));
        bar.resize(300, 40);
        bar.setAbnormalInfoText(QStringLiteral("x"), QString());
        const QImage image = bar.grab().toImage();
        // Icon at (border 12 + 10, border 8 + top), 17 x 17.
        QCOMPARE(image.pixelColor(22 + 8, 8 + top + 1), QColor(Qt::red));
        // The icon's first row is 8 + top. With top 4 it covers y 12 to 28, so the samples at 11,
        // 13 and 28 fix both its position and its height.
        QCOMPARE(image.pixelColor(22 + 8, 8 + top - 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(22 + 8, 8 + top + 16), QColor(Qt::red));
    }

    void testFlashRunsBackToTheBarColour()
    {
        AbnormalInfoDisplayWidget bar;
        bar.setBackgroundColor(Qt::white);
        bar.playAnimation(Qt::red);
        auto *animation = bar.findChild<QPropertyAnimation *>();
        QVERIFY(animation);
        // QPropertyAnimation finds its property by this string at run time, so the spelling has to
        // match the declared property exactly.
        QCOMPARE(animation->propertyName(), QByteArray("m_backgroupColor"));
        QCOMPARE(animation->duration(), 1500);
        QCOMPARE(animation->loopCount(), 2);
        QCOMPARE(bar.getBackgroundColor(), QColor(Qt::red));
        // Part way through, whatever the machine's speed.
        animation->setCurrentTime(200);
        // No event loop runs between these lines, so the timer cannot move the colour on and this
        // value stays good for the comparisons below.
        const QColor midway = bar.getBackgroundColor();
        QVERIFY(midway != QColor(Qt::red) && midway != QColor(Qt::white));
        // A second flash starts from its colour and ends where the first one was.
        bar.playAnimation(Qt::green);
        // The running animation is used again, and the pointer fetched above is relied on until
        // the end of the test.
        QCOMPARE(bar.findChildren<QPropertyAnimation *>().size(), 1);
        QCOMPARE(animation->endValue().value<QColor>(), midway);
        QCOMPARE(bar.getBackgroundColor(), QColor(Qt::green));
        // The total covers both loops, 2 * 1500 ms, so this jump finishes the flash and leaves its
        // end colour in place.
        animation->setCurrentTime(animation->totalDuration());
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(bar.getBackgroundColor(), midway);
    }
};

QTEST_MAIN(TestAbnormalInfoDisplayWidget)
#include "tst_abnormalinfodisplaywidget.moc"
