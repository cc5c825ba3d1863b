#include "tips/notices/QMyWaiting.h"

#include "KivTestUtils.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

namespace {

QImage render(QMyWaiting &spinner)
{
    return spinner.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour at the middle of axis spoke i (0 right, 3 up, 6 left, 9 down) of a 24 x 24 spinner.
QColor spokeColor(const QImage &image, int i)
{
    const double a = -360.0 / 12 * i * M_PI / 180.0;
    return image.pixelColor(int(std::lround(12 + 9 * std::cos(a))), int(std::lround(12 + 9 * std::sin(a))));
}

const int kAxisSpokes[] = { 0, 3, 6, 9 };

const QColor kRamp[] = { 0xDDE0E3, 0xCED0D2, 0xBCBEBF, 0xA9AAAB, 0x949495, 0x7F7F7F, 0x6B6B6B, 0x515151, 0x515151,
    0x313131, 0x1E1E1E, 0xE6E9EC };

// How many steps the shades have turned, read from the right spoke; 12 when unreadable.
int stepsTurned(const QImage &image)
{
    int steps = 0;
    while (steps < 12 && spokeColor(image, 0) != kRamp[steps])
        ++steps;
    return steps;
}

// A shown 24 x 24 spinner on white, already running.
bool startShown(QMyWaiting &spinner)
{
    spinner.setStyleSheet(QStringLiteral("background: #ffffff;"));
    spinner.resize(24, 24);
    spinner.show();
    if (!QTest::qWaitForWindowExposed(&spinner))
        return false;
    spinner.run();
    return true;
}

} // namespace

class TestQMyWaiting : public QObject
{
    Q_OBJECT

private slots:
    void testSpokesFollowTheRamp()
    {
        QMyWaiting spinner;
        spinner.setStyleSheet(QStringLiteral("background: #ffffff;"));
        spinner.resize(24, 24);
        const QImage image = render(spinner);
        for (int i : kAxisSpokes)
            QCOMPARE(spokeColor(image, i), kRamp[i]);
        // Nothing is drawn within the inner radius.
        QCOMPARE(image.pixelColor(12, 12), QColor(Qt::white));
        // The rightmost spoke reaches the edge.
        QCOMPARE(image.pixelColor(23, 12), kRamp[0]);
    }

    void testEachTickTurnsTheShadesAndTwelveComeBack()
    {
        QMyWaiting spinner;
        QVERIFY(startShown(spinner));
        QTRY_VERIFY(spokeColor(render(spinner), 0) != kRamp[0]);
        spinner.stop();
        const QImage stopped = render(spinner);
        // Colours moved toward lower indexes by whole steps.
        const int steps = stepsTurned(stopped);
        QVERIFY(steps > 0 && steps < 12);
        for (int i : kAxisSpokes)
            QCOMPARE(spokeColor(stopped, i), kRamp[(i + steps) % 12]);
        // Stopped: nothing moves any more.
        QTest::qWait(250);
        QCOMPARE(render(spinner), stopped);
        spinner.stop();
    }

    void testOneTimerOnly()
    {
        QMyWaiting spinner;
        QVERIFY(startShown(spinner));
        QElapsedTimer running;
        running.start();
        spinner.run();
        // Three steps take one timer of 100 ms at least 300 ms (coarse timers
        // may fire 5 % early), two timers half that; a loaded machine only
        // makes them slower. Steps 7 and 8 share a shade: the wait reads 3 to 6.
        const auto threeToSix = [&spinner] {
            const int steps = stepsTurned(render(spinner));
            return steps >= 3 && steps <= 6;
        };
        QTRY_VERIFY_WITH_TIMEOUT(threeToSix(), KivTest::kWaitMs);
        QVERIFY2(running.elapsed() >= 285, qPrintable(QString::number(running.elapsed())));
        spinner.stop();
    }

    void testResizeRecentresAndResetsColours()
    {
        QMyWaiting spinner;
        QVERIFY(startShown(spinner));
        QTest::qWait(350);
        spinner.stop();
        spinner.resize(48, 48);
        const QImage image = render(spinner);
        QCOMPARE(image.pixelColor(24 + 9, 24), kRamp[0]);
        QCOMPARE(image.pixelColor(24, 24 - 9), kRamp[3]);
    }
};

QTEST_MAIN(TestQMyWaiting)
#include "tst_qmywaiting.moc"
