#include "assistant/BallLikeWidget.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The colours of the test pictures.
const QColor kIdleBackground(0x40, 0x40, 0x40);
const QColor kIdle(0x00, 0xff, 0x00);
const QColor kListeningBackground(0x00, 0x00, 0xff);
const QColor kPickupFirst(0xff, 0xff, 0x00);
const QColor kListeningFirst(0xff, 0x00, 0xff);
const QColor kListeningStill(0x00, 0xff, 0xff);
const QColor kMicClose(0xff, 0x00, 0x00);
const QColor kMicInvalid(0xff, 0x80, 0x00);

// At scale 1 the 400-pixel pictures shrink to 136: the centre, a corner, and
// inside the overlay drawn at (280, 280).
const QPoint kCentre(68, 68);
const QPoint kCorner(8, 8);
const QPoint kOverlay(112, 112);

QTimer *timer(const BallLikeWidget &ball, int interval)
{
    for (QTimer *t : ball.findChildren<QTimer *>()) {
        if (t->interval() == interval)
            return t;
    }
    return nullptr;
}

void tick(const BallLikeWidget &ball, int interval, int times)
{
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(timer(ball, interval), "timeout");
}

void send(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QColor pixel(BallLikeWidget &ball, const QPoint &at)
{
    return ball.grab().toImage().pixelColor(at);
}

} // namespace

class TestBallLikeWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizeFollowsScale();
    void clickNeedsShortTravel_data();
    void clickNeedsShortTravel();
    void rightPressArmsNothing();
    void releaseOfAnyButtonClicks();
    void positionOnlyDuringDrag();
    void pictures_data();
    void pictures();
    void noBackgroundLeavesBallTransparent();
    void pickupToListeningShowsStillBackgroundAtOnce();
    void sameStatusOnlyLogs();
    void timersKeepTicking();
    void scopeIsLogged();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestBallLikeWidget::init()
{
    m_capture = std::make_unique<MessageCapture>();
}

void TestBallLikeWidget::cleanup()
{
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestBallLikeWidget::sizeFollowsScale()
{
    QCOMPARE(BallLikeWidget(1.0).size(), QSize(136, 136));
    QCOMPARE(BallLikeWidget(1.5).size(), QSize(204, 204));
    QCOMPARE(BallLikeWidget(1.25).size(), QSize(170, 170));
}

void TestBallLikeWidget::clickNeedsShortTravel_data()
{
    QTest::addColumn<int>("travelX");
    QTest::addColumn<int>("travelY");
    QTest::addColumn<bool>("click");
    const int d = QApplication::startDragDistance();
    QTest::newRow("none") << 0 << 0 << true;
    QTest::newRow("one less") << d - 1 << 0 << true;
    QTest::newRow("equal") << d << 0 << false;
    QTest::newRow("equal, both ways") << d - 2 << 2 << false;
    QTest::newRow("one less, both ways") << d - 3 << -2 << true;
}

void TestBallLikeWidget::clickNeedsShortTravel()
{
    QFETCH(int, travelX);
    QFETCH(int, travelY);
    QFETCH(bool, click);
    BallLikeWidget ball(1.0);
    QSignalSpy clicked(&ball, &BallLikeWidget::signalShowBallSetWidget);
    const QPoint press = ball.mapToGlobal(QPoint(60, 60));
    send(&ball, QEvent::MouseButtonPress, press, Qt::LeftButton);
    send(&ball, QEvent::MouseButtonRelease, press + QPoint(travelX, travelY), Qt::LeftButton);
    QCOMPARE(clicked.count(), click ? 1 : 0);
    // A click disarms; a far release leaves the press armed.
    send(&ball, QEvent::MouseButtonRelease, press, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestBallLikeWidget::rightPressArmsNothing()
{
    BallLikeWidget ball(1.0);
    QSignalSpy clicked(&ball, &BallLikeWidget::signalShowBallSetWidget);
    const QPoint at = ball.mapToGlobal(QPoint(60, 60));
    send(&ball, QEvent::MouseButtonPress, at, Qt::RightButton);
    send(&ball, QEvent::MouseButtonRelease, at, Qt::RightButton);
    send(&ball, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
}

void TestBallLikeWidget::releaseOfAnyButtonClicks()
{
    BallLikeWidget ball(1.0);
    QSignalSpy clicked(&ball, &BallLikeWidget::signalShowBallSetWidget);
    const QPoint at = ball.mapToGlobal(QPoint(60, 60));
    send(&ball, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(&ball, QEvent::MouseButtonRelease, at, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
}

void TestBallLikeWidget::positionOnlyDuringDrag()
{
    QWidget room;
    room.resize(800, 600);
    auto *ball = new BallLikeWidget(1.0, &room);
    ball->move(100, 100);
    room.show();
    QVERIFY(QTest::qWaitForWindowExposed(&room));
    ball->setMoveScope(QRect(0, 0, 800, 600));
    QSignalSpy moved(ball, &BallLikeWidget::signalBallPosChanged);
    QSignalSpy clicked(ball, &BallLikeWidget::signalShowBallSetWidget);

    ball->move(120, 120);
    QCOMPARE(moved.count(), 0);

    const QPoint start = room.mapToGlobal(QPoint(180, 180));
    send(ball, QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(ball, QEvent::MouseMove, start + QPoint(30, 10), Qt::LeftButton);
    send(ball, QEvent::MouseMove, start + QPoint(60, 20), Qt::LeftButton);
    QCOMPARE(ball->pos(), QPoint(180, 140));
    QCOMPARE(moved.count(), 2);
    send(ball, QEvent::MouseButtonRelease, start + QPoint(60, 20), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    ball->move(10, 10);
    QCOMPARE(moved.count(), 2);

    ball->enableSendPosSignal(false);
    const QPoint again = ball->mapToGlobal(QPoint(50, 50));
    send(ball, QEvent::MouseButtonPress, again, Qt::LeftButton);
    send(ball, QEvent::MouseMove, again + QPoint(40, 40), Qt::LeftButton);
    QCOMPARE(ball->pos(), QPoint(50, 50));
    QCOMPARE(moved.count(), 2);
    send(ball, QEvent::MouseButtonRelease, again + QPoint(40, 40), Qt::LeftButton);
}

void TestBallLikeWidget::pictures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("overlay");
    QTest::newRow("idle") << 0 << true << true << kIdleBackground << kIdle << kIdleBackground;
    QTest::newRow("unknown status as idle") << 7 << true << true << kIdleBackground << kIdle << kIdleBackground;
    QTest::newRow("listening") << 1 << true << true << kListeningBackground << kListeningFirst << kListeningBackground;
    QTest::newRow("pickup") << 2 << true << true << kPickupFirst << kListeningFirst << kPickupFirst;
    QTest::newRow("closed beats invalid") << 0 << false << false << kIdleBackground << kIdle << kMicClose;
    QTest::newRow("invalid") << 1 << false << true << kIdleBackground << kIdle << kMicInvalid;
    QTest::newRow("closed during pickup") << 2 << true << false << kIdleBackground << kIdle << kMicClose;
}

void TestBallLikeWidget::pictures()
{
    QFETCH(int, status);
    QFETCH(bool, valid);
    QFETCH(bool, open);
    QFETCH(QColor, corner);
    QFETCH(QColor, centre);
    QFETCH(QColor, overlay);
    BallLikeWidget ball(1.0);
    ball.setStatus(AIStatus(status));
    ball.micStateChanged(valid, open);
    const QImage image = ball.grab().toImage();
    QCOMPARE(image.pixelColor(kCorner), corner);
    QCOMPARE(image.pixelColor(kCentre), centre);
    QCOMPARE(image.pixelColor(kOverlay), overlay);
    if (!open || !valid)
        QVERIFY(timer(ball, 55)->isActive() == (status == 1 || status == 2));
}

void TestBallLikeWidget::noBackgroundLeavesBallTransparent()
{
    BallLikeWidget ball(1.0);
    ball.setStatus(AIStatus::Pickup);
    // The host's set lacks the last pickup background.
    tick(ball, 55, 71);
    QImage image(ball.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ball.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(kCorner).alpha(), 0);
    QCOMPARE(image.pixelColor(kCentre).alpha(), 0);
    tick(ball, 55, 1);
    QCOMPARE(pixel(ball, kCorner), kPickupFirst);
}

void TestBallLikeWidget::pickupToListeningShowsStillBackgroundAtOnce()
{
    BallLikeWidget ball(1.0);
    ball.setStatus(AIStatus::Pickup);
    tick(ball, 55, 3);
    QVERIFY(pixel(ball, kCorner) != kPickupFirst);
    ball.setStatus(AIStatus::Listening);
    QCOMPARE(pixel(ball, kCorner), kListeningBackground);
    // The listening frame keeps its number until its next tick makes it 14.
    QCOMPARE(pixel(ball, kCentre), kListeningFirst);
    tick(ball, 40, 1);
    QCOMPARE(pixel(ball, kCentre), kListeningStill);
    tick(ball, 55, 5);
    QCOMPARE(pixel(ball, kCorner), kListeningBackground);
}

void TestBallLikeWidget::sameStatusOnlyLogs()
{
    BallLikeWidget ball(1.0);
    ball.setStatus(AIStatus::Idle);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===status is : 0 , m_status is : 0")));
    QVERIFY(!timer(ball, 55)->isActive());
    QVERIFY(!timer(ball, 40)->isActive());
    ball.setStatus(AIStatus::Pickup);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===status is : 2 , m_status is : 0")));
    tick(ball, 55, 2);
    ball.setStatus(AIStatus::Pickup);
    // Still on the third pickup frame, not restarted.
    QVERIFY(pixel(ball, kCorner) != kPickupFirst);
}

void TestBallLikeWidget::timersKeepTicking()
{
    BallLikeWidget ball(1.0);
    ball.setStatus(AIStatus::Listening);
    QVERIFY(timer(ball, 55)->isActive());
    QVERIFY(timer(ball, 40)->isActive());
    ball.setStatus(AIStatus::Idle);
    QVERIFY(timer(ball, 55)->isActive());
    QVERIFY(timer(ball, 40)->isActive());
    QCOMPARE(pixel(ball, kCentre), kIdle);
}

void TestBallLikeWidget::scopeIsLogged()
{
    BallLikeWidget ball(1.0);
    ball.setMoveScope(QRect(1, 2, 300, 400));
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===ball scope is : QRect(1,2 300x400)")));
}

QTEST_MAIN(TestBallLikeWidget)
#include "tst_balllikewidget.moc"
