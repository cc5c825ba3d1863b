#include "tips/classroom/DragFrame.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

namespace {

// A target that counts the mouse input it receives.
class Target : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

QLabel *labelOf(DragFrame *frame)
{
    return frame->findChild<QLabel *>();
}

} // namespace

class TestDragFrame : public QObject
{
    Q_OBJECT

private slots:
    void singleFrameRecreatedAfterTarget();
    void coversTargetAndBobs();
    void colours_data();
    void colours();
    void mouseReachesTarget();
    void motionStopsAfterHide();
    void nullTargetIsRefused();
    void followsNewTarget();
};

void TestDragFrame::singleFrameRecreatedAfterTarget()
{
    DragFrame *frame = DragFrame::getInstance();
    QCOMPARE(DragFrame::getInstance(), frame);
    auto *target = new QWidget;
    target->resize(200, 100);
    frame->showDragFrame(true, QStringLiteral("Drop here"), target);
    QCOMPARE(frame->parentWidget(), target);
    QPointer<DragFrame> old(frame);
    delete target;
    QVERIFY(!old);
    DragFrame *fresh = DragFrame::getInstance();
    QVERIFY(fresh);
    QCOMPARE(fresh->objectName(), QStringLiteral("maskwindow"));
    QVERIFY(!fresh->parentWidget());
}

void TestDragFrame::coversTargetAndBobs()
{
    QWidget target;
    target.resize(400, 300);
    target.show();
    DragFrame *frame = DragFrame::getInstance();
    frame->showDragFrame(true, QStringLiteral("Drop the file to send it"), &target);
    QCOMPARE(frame->geometry(), QRect(0, 0, 400, 300));
    QVERIFY(frame->isVisible());
    QVERIFY(!frame->isWindow());
    QLabel *label = labelOf(frame);
    QCOMPARE(label->height(), 32);
    QCOMPARE(label->text(), QStringLiteral("Drop the file to send it"));
    const int left = (400 - label->width()) / 2;
    QCOMPARE(label->x(), left);
    QCOMPARE(label->y(), 244);
    QPropertyAnimation *down = nullptr;
    QPropertyAnimation *up = nullptr;
    for (auto *animation : frame->findChildren<QPropertyAnimation *>())
        (animation->startValue().toRect().y() == 244 ? down : up) = animation;
    QVERIFY(down && up);
    QCOMPARE(down->endValue().toRect(), QRect(left, 252, label->width(), 32));
    QCOMPARE(up->endValue().toRect(), QRect(left, 244, label->width(), 32));
    QCOMPARE(down->duration(), 400);
    QCOMPARE(down->state(), QAbstractAnimation::Running);
    QSignalSpy downDone(down, &QAbstractAnimation::finished);
    QVERIFY(downDone.wait());
    QCOMPARE(up->state(), QAbstractAnimation::Running);
    QSignalSpy upDone(up, &QAbstractAnimation::finished);
    QVERIFY(upDone.wait());
    QCOMPARE(down->state(), QAbstractAnimation::Running);
    QVERIFY(label->y() >= 244 && label->y() <= 252);
    QCOMPARE(label->x(), left);
    delete frame;
}

void TestDragFrame::colours_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("label");
    QTest::newRow("accepted") << true << QColor(0x00, 0xAB, 0x76) << QColor(0x00, 0x92, 0x65);
    QTest::newRow("refused") << false << QColor(0xF3, 0x43, 0x36) << QColor(0xF3, 0x43, 0x36);
}

void TestDragFrame::colours()
{
    QFETCH(bool, accepted);
    QFETCH(QColor, border);
    QFETCH(QColor, label);
    QWidget target;
    target.resize(400, 300);
    target.setStyleSheet(QStringLiteral("background:white;"));
    target.show();
    DragFrame *frame = DragFrame::getInstance();
    frame->showDragFrame(accepted, QStringLiteral("Drop"), &target);
    const QImage image = target.grab().toImage();
    for (const QPoint &p : { QPoint(1, 1), QPoint(398, 150), QPoint(200, 298) })
        QCOMPARE(image.pixelColor(p), border);
    // The tint leaves the middle almost white.
    const QColor middle = image.pixelColor(200, 100);
    QVERIFY(middle.red() > 200 && middle.green() > 200);
    const QRect l = labelOf(frame)->geometry();
    QCOMPARE(image.pixelColor(l.left() + 3, l.center().y()), label);
    delete frame;
}

void TestDragFrame::mouseReachesTarget()
{
    Target target;
    target.resize(400, 300);
    target.show();
    DragFrame *frame = DragFrame::getInstance();
    frame->showDragFrame(true, QStringLiteral("Drop"), &target);
    QTest::mousePress(target.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseRelease(target.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    // Wheel events are routed to the widget under the pointer, which is never the frame.
    QVERIFY(!target.childAt(200, 150));
    QVERIFY(!target.childAt(labelOf(frame)->geometry().center()));
    QCOMPARE(target.presses, 1);
    QCOMPARE(target.releases, 1);
    QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    delete frame;
}

void TestDragFrame::motionStopsAfterHide()
{
    QWidget target;
    target.resize(400, 300);
    target.show();
    DragFrame *frame = DragFrame::getInstance();
    frame->showDragFrame(true, QStringLiteral("Drop"), &target);
    frame->hide();
    QLabel *label = labelOf(frame);
    QTRY_VERIFY(frame->findChildren<QPropertyAnimation *>().first()->state() == QAbstractAnimation::Stopped);
    QTest::qWait(600);
    QCOMPARE(label->y(), 252);
    for (auto *animation : frame->findChildren<QPropertyAnimation *>())
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    delete frame;
}

void TestDragFrame::nullTargetIsRefused()
{
    DragFrame *frame = DragFrame::getInstance();
    QTest::ignoreMessage(QtWarningMsg, "DragFrame: no target to show the indicator over");
    frame->showDragFrame(true, QStringLiteral("Drop"), nullptr);
    QVERIFY(!frame->isVisible());
    delete frame;
}

void TestDragFrame::followsNewTarget()
{
    QWidget first;
    first.resize(400, 300);
    QWidget second;
    second.resize(300, 200);
    DragFrame *frame = DragFrame::getInstance();
    frame->showDragFrame(true, QStringLiteral("Drop"), &first);
    frame->showDragFrame(false, QStringLiteral("No"), &second);
    QCOMPARE(frame->parentWidget(), &second);
    QCOMPARE(frame->geometry(), QRect(0, 0, 300, 200));
    // Only the latest pair of animations is kept.
    QCOMPARE(frame->findChildren<QPropertyAnimation *>().size(), 2);
    delete frame;
}

QTEST_MAIN(TestDragFrame)
#include "tst_dragframe.moc"
