#include "classroom/overlays/PixAnimateView.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

QPixmap picture(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::blue);
    return pixmap;
}

PixmapAnimate flight(const QRect &from, const QRect &to, int duration)
{
    return PixmapAnimate { picture(from.width(), from.height()), from, to, duration };
}

} // namespace

class TestPixAnimateView : public QObject
{
    Q_OBJECT

private slots:
    void firstValueReportedInBuilderAndAfterStart();
    void threePicturesGiveOneFinished();
    void builderDuringRunDiscardsWithoutFinished();
    void emptySetFinishesAtOnce();
    void endPositionAndScale();
    void stopFreezesWithoutFinished();
    void viewCoversUnionCutToScreen();
    void childCorners_data();
    void childCorners();
    void windowPastScreenEdgeNeedsForce();
    void startWithoutScreenWarnsAndNeverFinishes();
};

void TestPixAnimateView::firstValueReportedInBuilderAndAfterStart()
{
    PixAnimateView view;
    view.setScreen(QGuiApplication::primaryScreen());
    QSignalSpy first(&view, &PixAnimateView::beforeFirstValueChange);
    view.startPixmapAnimates({ flight(QRect(0, 0, 40, 40), QRect(100, 100, 80, 80), 60) });
    QCOMPARE(first.count(), 1);
    view.start();
    QTRY_COMPARE(first.count(), 2);
    QTest::qWait(100);
    QCOMPARE(first.count(), 2);
}

void TestPixAnimateView::threePicturesGiveOneFinished()
{
    PixAnimateView view;
    view.setScreen(QGuiApplication::primaryScreen());
    QSignalSpy finished(&view, &PixAnimateView::finished);
    view.startPixmapAnimates({ flight(QRect(0, 0, 10, 10), QRect(50, 50, 10, 10), 30),
        flight(QRect(0, 0, 10, 10), QRect(60, 60, 10, 10), 60),
        flight(QRect(0, 0, 10, 10), QRect(70, 70, 10, 10), 1500) });
    view.start();
    // The long flight is still under way, however slow the machine, when the short ones land.
    QTRY_COMPARE_WITH_TIMEOUT(view.items().size(), 1, KivTest::kWaitMs);
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, KivTest::kWaitMs);
    QVERIFY(view.items().isEmpty());
}

void TestPixAnimateView::builderDuringRunDiscardsWithoutFinished()
{
    PixAnimateView view;
    view.setScreen(QGuiApplication::primaryScreen());
    QSignalSpy finished(&view, &PixAnimateView::finished);
    view.startPixmapAnimates({ flight(QRect(0, 0, 10, 10), QRect(50, 50, 10, 10), 100),
        flight(QRect(0, 0, 10, 10), QRect(60, 60, 10, 10), 100) });
    view.start();
    QTest::qWait(30);
    view.startPixmapAnimates({ flight(QRect(0, 0, 10, 10), QRect(90, 90, 10, 10), 40) });
    view.start();
    QTRY_COMPARE(finished.count(), 1);
    QTest::qWait(150);
    QCOMPARE(finished.count(), 1);
}

void TestPixAnimateView::emptySetFinishesAtOnce()
{
    PixAnimateView view;
    QSignalSpy finished(&view, &PixAnimateView::finished);
    view.startPixmapAnimates({ PixmapAnimate { QPixmap(), QRect(0, 0, 10, 10), QRect(5, 5, 5, 5), 10 } });
    QCOMPARE(finished.count(), 1);
    view.setAnimates({ PixAnimateInfo {} });
    QCOMPARE(finished.count(), 2);
}

void TestPixAnimateView::endPositionAndScale()
{
    PixAnimateView view;
    view.setScreen(QGuiApplication::primaryScreen());
    view.startPixmapAnimates({ flight(QRect(10, 20, 40, 30), QRect(200, 100, 100, 75), 400) });
    QGraphicsPixmapItem *item = view.items().value(0);
    QVERIFY(item);
    QCOMPARE(item->pos(), QPointF(10, 20));
    view.start();
    QCOMPARE(item->pos(), QPointF(10, 20));
    QCOMPARE(item->scale(), 1.0);
    QTRY_VERIFY(item->pos().x() > 150);
    // Just before the end it stands near the target, scaled by 100 / 40.
    QTRY_VERIFY(item->scale() > 2.4);
    QVERIFY(item->scale() <= 2.5);
    QVERIFY(item->pos().x() <= 200);
}

void TestPixAnimateView::stopFreezesWithoutFinished()
{
    PixAnimateView view;
    view.setScreen(QGuiApplication::primaryScreen());
    QSignalSpy finished(&view, &PixAnimateView::finished);
    view.startPixmapAnimates({ flight(QRect(0, 0, 10, 10), QRect(300, 0, 10, 10), 200) });
    view.start();
    QTest::qWait(60);
    view.stop();
    const QPointF frozen = view.items().value(0)->pos();
    QTest::qWait(250);
    QCOMPARE(view.items().value(0)->pos(), frozen);
    QCOMPARE(finished.count(), 0);
}

void TestPixAnimateView::viewCoversUnionCutToScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    PixAnimateView view;
    view.setScreen(screen);
    view.startPixmapAnimates({ flight(QRect(10, 20, 40, 30), QRect(200, 100, 100, 75), 50),
        flight(QRect(-50, 500, 30, 30), QRect(700, 550, 200, 200), 50) });
    view.start();
    const QRect expected = QRect(-50, 20, 950, 730).intersected(screen->geometry());
    QCOMPARE(view.geometry(), expected);
    QCOMPARE(view.sceneRect(), QRectF(expected));
}

void TestPixAnimateView::childCorners_data()
{
    QTest::addColumn<QRect>("child");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QRect>("from");
    // The window is 300 x 200 at (100, 100).
    QTest::newRow("inside") << QRect(10, 20, 50, 40) << true << QRect(110, 120, 51, 41);
    // Placed back from its bottom-right corner (139, 139) by its size.
    QTest::newRow("top-left outside") << QRect(-20, -10, 60, 50) << true << QRect(79, 89, 61, 51);
    QTest::newRow("both outside") << QRect(-50, -50, 400, 300) << false << QRect();
}

void TestPixAnimateView::childCorners()
{
    QFETCH(QRect, child);
    QFETCH(bool, built);
    QFETCH(QRect, from);
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto *widget = new QWidget(&window);
    widget->setGeometry(child);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PixAnimateView view;
    view.setScreen(QGuiApplication::primaryScreen());
    view.setAnimates({ PixAnimateInfo { picture(10, 10), widget, QRect(), QRect(), QRect(0, 0, 20, 20), 50 } });
    QCOMPARE(view.items().size(), built ? 1 : 0);
    if (built)
        QCOMPARE(view.items().value(0)->pos(), QPointF(from.topLeft()));
}

void TestPixAnimateView::windowPastScreenEdgeNeedsForce()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QWidget window;
    window.setGeometry(screen->geometry().right() - 100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PixAnimateView view;
    view.setScreen(screen);
    QSignalSpy finished(&view, &PixAnimateView::finished);
    const PixAnimateInfo info { picture(10, 10), &window, QRect(), QRect(), QRect(0, 0, 30, 20), 50 };
    view.setWindowAnimates(info, false);
    QVERIFY(view.items().isEmpty());
    QCOMPARE(finished.count(), 1);
    view.setWindowAnimates(info, true);
    QCOMPARE(view.items().size(), 1);
}

void TestPixAnimateView::startWithoutScreenWarnsAndNeverFinishes()
{
    PixAnimateView view;
    QSignalSpy finished(&view, &PixAnimateView::finished);
    view.startPixmapAnimates({ flight(QRect(0, 0, 10, 10), QRect(50, 50, 10, 10), 20) });
    MessageCapture capture;
    view.start();
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("PixAnimateView: start without a screen, nothing runs")));
    QTest::qWait(80);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!view.isVisible());
}

QTEST_MAIN(TestPixAnimateView)
#include "tst_pixanimateview.moc"
