/*
 * Exercises two kinds of bubble: one that points at something with an arrow and either closes
 * itself or waits for a button, and a small popup that fits its width to a text. Both shorten text
 * that is too long, and the tests compute the expected result from the label's real font instead
 * of fixed strings. A position number passed to show selects the arrow's side, the font and the
 * eliding. Bubbles without a parent are deleted by hand, and a self-closing one is watched through
 * a QPointer.
 */
#include "tips/notices/BubbleTipsWidget.h"

#include "KivTestUtils.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The lookup goes by object name, so renaming the label in the widget makes this return null and
// the callers crash.
QLabel *content(QWidget *bubble)
{
    return bubble->findChild<QLabel *>(QStringLiteral("contentLabel"));
}

// Builds the longest run of the letter m that still fits, so the result is at most one letter
// short of the wanted width with any installed font.
QString textOfWidth(const QFont &font, int pixels)
{
    const QFontMetrics metrics(font);
    QString text;
    while (metrics.horizontalAdvance(text + QLatin1Char('m')) <= pixels)
        text += QLatin1Char('m');
    return text;
}

} // namespace

// QMargins needs this to be stored in a test data column. The macro specialises a Qt template, so
// it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QMargins)

class TestBubbleTipsWidget : public QObject
{
    Q_OBJECT

private slots:
    void testAutoCloseBubbleLetsClicksThroughAndCloses()
    {
        QWidget stage;
        stage.resize(400, 300);
        stage.show();
        // The bubble deletes itself when its time is up, so a plain pointer would dangle in the
        // checks below.
        QPointer<BubbleTipsWidget> bubble = new BubbleTipsWidget(true, &stage);
        bubble->show(QStringLiteral("Saved to the cloud disk"), 0);
        QElapsedTimer shown;
        shown.start();
        QVERIFY(!bubble->isWindow());
        QVERIFY(bubble->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The button exists in this mode too and is merely hidden.
        QVERIFY(!bubble->findChild<QPushButton *>()->isVisible());
        QCOMPARE(content(bubble)->text(), QStringLiteral("Saved to the cloud disk"));
        // It goes after its time: never before (coarse timers may
        // fire 5 % early), later only on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(bubble.isNull(), KivTest::kWaitMs);
        QVERIFY2(
            shown.elapsed() >= BubbleTipsWidget::kAutoCloseMs * 95 / 100, qPrintable(QString::number(shown.elapsed())));
    }

    void testButtonBubble()
    {
        QWidget stage;
        stage.resize(400, 300);
        stage.show();
        auto *bubble = new BubbleTipsWidget(false, &stage);
        bubble->setButtonText(QStringLiteral("Got it"));
        bubble->show(QStringLiteral("A long explanation of the new feature. ").repeated(4), 1);
        QVERIFY(!bubble->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(content(bubble)->wordWrap());
        auto *button = bubble->findChild<QPushButton *>();
        QVERIFY(button->isVisible());
        QCOMPARE(button->size(), QSize(82, 28));
        QSignalSpy clicked(bubble, &BubbleTipsWidget::signalGotItClicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // A click only emits the signal; closing the bubble is left to whoever listens.
        QVERIFY(bubble->isVisible());
    }

    void testEmphasisedPositionsElide()
    {
        auto *bubble = new BubbleTipsWidget(false);
        // The first show is there to apply the font of position 5, which must be in place before a
        // text can be measured with it.
        bubble->show(QStringLiteral("x"), 5);
        const QFont font = content(bubble)->font();
        QCOMPARE(font.pixelSize(), 14);
        // 500 pixels is well over the limit of 310, so the text has to be cut.
        const QString text = textOfWidth(font, 500);
        bubble->show(text, 5);
        QCOMPARE(content(bubble)->text(), QFontMetrics(font).elidedText(text, Qt::ElideRight, 310));
        QVERIFY(content(bubble)->text() != text);
        // The same bubble at position 0 shows the whole text again, so an earlier cut must not
        // stick.
        bubble->show(text, 0);
        QCOMPARE(content(bubble)->text(), text);
        delete bubble;
    }

    void testArrowStripMargins_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QMargins>("margins");
        // QMargins takes left, top, right, bottom. The arrow's side gets a strip of 9 pixels that
        // keeps the content off the arrow: here the top, for position 1 the bottom.
        QTest::newRow("0") << 0 << QMargins(0, 9, 0, 0);
        QTest::newRow("1") << 1 << QMargins(0, 0, 0, 9);
        QTest::newRow("2") << 2 << QMargins(9, 0, 0, 0);
        QTest::newRow("3") << 3 << QMargins(0, 0, 9, 0);
        QTest::newRow("4") << 4 << QMargins(0, 0, 0, 9);
        QTest::newRow("5") << 5 << QMargins(0, 0, 0, 9);
        QTest::newRow("6") << 6 << QMargins(0, 9, 0, 0);
        // 9 selects no side, so the new bubble's margins stay at zero.
        QTest::newRow("other keeps") << 9 << QMargins(0, 0, 0, 0);
    }
    void testArrowStripMargins()
    {
        QFETCH(int, position);
        auto *bubble = new BubbleTipsWidget(true);
        bubble->show(QStringLiteral("Tip"), position);
        // QTEST compares with the column of that name in the current row, so the margins need no
        // QFETCH.
        QTEST(bubble->contentsMargins(), "margins");
        delete bubble;
    }

    void testPaintLeavesTheArrowStripFree_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("outside"); // relative: 0 left/top edge, 1 right/bottom edge
        QTest::addColumn<int>("strip");
        // A -1 marks the axis the strip does not lie on.
        QTest::newRow("left arrow") << 2 << QPoint(0, -1) << 8;
        QTest::newRow("top arrow") << 0 << QPoint(-1, 0) << 9;
        QTest::newRow("bottom arrow") << 1 << QPoint(-1, 1) << 9;
    }
    void testPaintLeavesTheArrowStripFree()
    {
        QFETCH(int, position);
        QFETCH(QPoint, outside);
        QFETCH(int, strip);
        QWidget stage;
        stage.resize(400, 300);
        auto *bubble = new BubbleTipsWidget(true, &stage);
        bubble->show(QStringLiteral("Tip"), position);
        // Showing fits the bubble to its text, so the fixed size the sample points rely on must be
        // set afterwards.
        bubble->resize(120, 60);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        const QImage image = bubble->grab().toImage();
        const QColor green(0x00, 0x92, 0x65);
        QCOMPARE(image.pixelColor(60, 30), green);
        // A corner of the strip that the arrow does not cover stays clear.
        int x = outside.x() == 0 ? strip / 2 : 2;
        // For the top arrow this samples (2, 4): within the strip, but near the corner and away
        // from the arrow. For the bottom arrow y becomes 59 - 4 = 55.
        int y = outside.y() == 0 ? strip / 2 : 2;
        if (outside.y() == 1)
            y = 59 - strip / 2;
        QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        // Just inside the strip the body begins.
        const int bx = outside.x() == 0 ? strip + 10 : 60;
        // For the top arrow the point is (60, 19), 10 pixels past the strip.
        const int by = outside.y() == 0 ? strip + 10 : 30;
        QCOMPARE(image.pixelColor(bx, by), green);
    }

    void testCustomBubbleWidth_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("elided");
        // The label has room for 200 pixels: 150 fits and narrows the bubble, 350 does not.
        QTest::newRow("short") << 150 << false;
        QTest::newRow("long") << 350 << true;
    }
    void testCustomBubbleWidth()
    {
        QFETCH(int, pixels);
        QFETCH(bool, elided);
        QPointer<CustomBubbleTipsWidget> bubble = new CustomBubbleTipsWidget;
        QVERIFY(bubble->windowFlags().testFlag(Qt::Popup));
        QCOMPARE(bubble->size(), QSize(206, 44));
        auto *label = bubble->findChild<QLabel *>(QStringLiteral("label"));
        // A style sheet's font reaches the label only when it is polished, which normally happens
        // at the first show. Measuring before that would use the wrong font.
        label->ensurePolished();
        QCOMPARE(label->font().pixelSize(), 12);
        const QString text = textOfWidth(label->font(), pixels);
        const int width = label->fontMetrics().horizontalAdvance(text);
        bubble->setBubbleText(text);
        // The tool tip holds the full text in both cases, so a shortened label can still be read.
        QCOMPARE(label->toolTip(), text);
        if (elided) {
            // A cut text fills the full 200 pixels, so the bubble keeps its widest size, 200 + 6.
            QCOMPARE(bubble->size(), QSize(206, 44));
            QCOMPARE(label->text(), label->fontMetrics().elidedText(text, Qt::ElideRight, 200));
        } else {
            QCOMPARE(bubble->size(), QSize(width + 6, 44));
            QCOMPARE(label->text(), text);
        }
        delete bubble;
    }
};

QTEST_MAIN(TestBubbleTipsWidget)
#include "tst_bubbletipswidget.moc"
