/*
 * Creates toasts through their factory function and checks their size, their timed hiding and
 * their painted pixels. A toast is a child of the stage, which deletes it at the end of each test.
 * Setting the text fixes the size, showWidget places the toast and starts its countdown, and
 * running out merely hides it, so one toast can be shown many times.
 */
#include "tips/notices/BlankMessageTip.h"

#include "KivTestUtils.h"

#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QTest>

class TestBlankMessageTip : public QObject
{
    Q_OBJECT

private slots:
    void testEachCallMakesAnIndependentToast()
    {
        QWidget stage;
        BlankMessageTip *first = BlankMessageTip::createInstance(&stage);
        BlankMessageTip *second = BlankMessageTip::createInstance(&stage);
        QVERIFY(first != second);
        QCOMPARE(first->parentWidget(), &stage);
        QVERIFY(!first->isWindow());
        QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(first->graphicsEffect()));
        first->setText(QStringLiteral("one"));
        second->setText(QStringLiteral("a longer text"));
        // Both toasts are still hidden, so each must have been sized by its own setText, without
        // sharing text or width.
        QVERIFY(first->width() < second->width());
    }

    void testSizeFollowsTheText()
    {
        QWidget stage;
        BlankMessageTip *tip = BlankMessageTip::createInstance(&stage);
        const QString text = QStringLiteral("Copied to the clipboard");
        tip->setText(text);
        QFont font = tip->font();
        // The text is measured at 12 pixels, whatever size the widget's font reports. The box then
        // adds 24 to the width and 30 to the height.
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        QCOMPARE(tip->size(), QSize(metrics.horizontalAdvance(text) + 24, metrics.height() + 30));
    }

    void testHidesAfterItsTimeAndCanShowAgain()
    {
        QWidget stage;
        stage.resize(400, 300);
        stage.show();
        // A QPointer turns null if its object is deleted, which lets the check further down tell a
        // hidden toast from a destroyed one.
        QPointer<BlankMessageTip> tip = BlankMessageTip::createInstance(&stage);
        tip->setText(QStringLiteral("Saved"));
        tip->showWidget(QPoint(20, 30));
        QCOMPARE(tip->pos(), QPoint(20, 30));
        QVERIFY(tip->isVisible());
        QTest::qWait(1000);
        // A second show moves the toast and restarts the countdown: it stays
        // its whole time from then on (a loaded machine only lengthens it;
        // coarse timers may fire 5 % early).
        tip->showWidget(QPoint(40, 50));
        // Started after the second show: if the first countdown were still running, the toast
        // would vanish about a second too early and fail the lower bound.
        QElapsedTimer shown;
        shown.start();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->pos(), QPoint(40, 50));
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), KivTest::kWaitMs);
        QVERIFY2(
            shown.elapsed() >= BlankMessageTip::kDisplayMs * 95 / 100, qPrintable(QString::number(shown.elapsed())));
        QVERIFY(tip); // hiding never deletes it
        tip->showWidget(QPoint(0, 0));
        QVERIFY(tip->isVisible());
        tip->hideWidget();
        QVERIFY(!tip->isVisible());
    }

    void testOpacityAppliesToTheBackgroundOnly()
    {
        QWidget stage;
        stage.resize(400, 300);
        BlankMessageTip *tip = BlankMessageTip::createInstance(&stage);
        tip->setGraphicsEffect(nullptr); // the shadow would blur the pixels under test
        tip->setBackgroundColor(QColor(0, 0, 255));
        tip->setTextColor(QColor(255, 0, 0));
        tip->setOpacity(0.5);
        // Wide letters have strokes thick enough to contain pixels untouched by edge smoothing;
        // the count below needs those.
        tip->setText(QStringLiteral("MMMMMMMMMM"));
        tip->showWidget(QPoint(0, 0));
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QImage image = tip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // A point of the fill left of the text.
        const QColor fill = image.pixelColor(8, tip->height() / 2 - 3);
        // Half opacity gives an alpha near 128; the range leaves room for rounding.
        QVERIFY2(fill.alpha() > 110 && fill.alpha() < 145, qPrintable(QString::number(fill.alpha())));
        int opaqueRed = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // If the opacity reached the text as well, no red pixel would keep an alpha of
                // 255.
                if (c.alpha() == 255 && c.red() == 255 && c.blue() == 0)
                    ++opaqueRed;
            }
        }
        QVERIFY(opaqueRed > 0);
        // The shadow strip and the notch margin stay clear.
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
        QCOMPARE(image.pixelColor(8, tip->height() - 2).alpha(), 0);
        // The notch below the right end of the bottom edge.
        const int notchX = tip->width() - 6 - 1 - 25;
        // Two rows below the body's bottom edge only the notch paints, so any alpha here proves it
        // is present.
        QVERIFY(image.pixelColor(notchX, tip->height() - 12 + 2).alpha() > 0);
    }
};

QTEST_MAIN(TestBlankMessageTip)
#include "tst_blankmessagetip.moc"
