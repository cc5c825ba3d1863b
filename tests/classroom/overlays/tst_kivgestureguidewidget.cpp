/*
 * Exercises the gesture guide from the decision to show it, through its placement over the parent,
 * to its closing by checkbox, press or timeout. The decision depends on process-wide state: the
 * current user, the classroom model and the stored reminders. cleanup() resets the first two after
 * each test, while reminders stay in the settings under a key made of user and type. Closing hides
 * the guide at once and deletes it later, so those tests watch it through a QPointer. The last two
 * tests cover a picture label and the two-finger gesture on their own.
 */
#include "classroom/overlays/KivGestureGuideWidget.h"

#include "CoreEngine.h"
#include "KivGesture.h"
#include "KivSettings.h"
#include "KivTestUtils.h"
#include "KivTwoFingerScaleGesture.h"
#include "Model.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGestureEvent>
#include <QPainter>
#include <QTest>
#include <QTouchDevice>

using Type = KivGestureGuideWidget::Type;

namespace {

// Stands in as the guide's parent. It counts a press only if the child lets the event travel on.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Records the two-finger gestures it receives.
class GestureTarget : public QWidget
{
public:
    // The total factors in the order of delivery, so both the starting value and later values can
    // be checked.
    QList<qreal> factors;
    QPointF lastCentre;
    // Stays true once a finished gesture has been seen, whatever arrives afterwards.
    bool finished = false;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Gesture) {
            auto *gesture = static_cast<KivTwoFingerScaleGesture *>(
                static_cast<QGestureEvent *>(event)->gesture(KivGesture::type(KivGesture::TwoFingerScale)));
            // The event may carry gestures of another type, in which case the lookup gives null
            // and nothing is recorded.
            if (gesture) {
                factors << gesture->totalFactor();
                lastCentre = gesture->center();
                finished = finished || gesture->state() == Qt::GestureFinished;
            }
            return true;
        }
        return QWidget::event(event);
    }
};

// Reads the raw stored text: user 42 and type 3 use the key GuestureReminder/42_3. A key that was
// never written gives an empty string.
QString reminderOf(quint64 uid, int type)
{
    return KivSettings::instance(QString())
        ->getSetting(QStringLiteral("GuestureReminder/%1_%2").arg(uid).arg(type))
        .toString();
}

} // namespace

class TestKivGestureGuideWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void needShow_data();
    void needShow();
    void unplacedGuideKeepsFormSize();
    void followsParentWithMargins();
    void sameMarginsUpdateNothing();
    void roundedRuleByType_data();
    void roundedRuleByType();
    void tilesByType_data();
    void tilesByType();
    void remindersAndClosing();
    void pressClosesAndReachesParent();
    void closesAfterFiveSeconds();
    void disabledPictureStaysInColour();
    void twoFingerScaleGesture();
};

// needShow() installs a local Model as the global instance, so the pointer is taken out here
// before the next row or test can use it.
void TestKivGestureGuideWidget::cleanup()
{
    Model::setInstance(nullptr);
    KivEngine::CoreEngine::instance()->setCurrentUserId(0);
}

// The guide is expected only with a classroom that is a tablet class, a reminder not switched off
// for today, and a user who is a teacher or has id 0. Type 14 is refused even when all of that
// holds. Most refusing rows break one condition, so a failure points at the rule concerned.
void TestKivGestureGuideWidget::needShow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("model");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<bool>("notToday");
    QTest::addColumn<bool>("expected");
    QTest::newRow("type 14 never") << 14 << true << quint64(7) << true << true << false << false;
    QTest::newRow("no classroom") << 1 << false << quint64(7) << true << true << false << false;
    QTest::newRow("user 0, no teacher, tablet") << 1 << true << quint64(0) << false << true << false << true;
    QTest::newRow("teacher, tablet") << 3 << true << quint64(7) << true << true << false << true;
    QTest::newRow("student, tablet") << 3 << true << quint64(7) << false << true << false << false;
    QTest::newRow("teacher, no tablet") << 3 << true << quint64(7) << true << false << false << false;
    QTest::newRow("user 0, no tablet") << 3 << true << quint64(0) << false << false << false << false;
    QTest::newRow("not today") << 3 << true << quint64(7) << true << true << true << false;
}

void TestKivGestureGuideWidget::needShow()
{
    QFETCH(int, type);
    QFETCH(bool, model);
    QFETCH(quint64, uid);
    QFETCH(bool, teacher);
    QFETCH(bool, tablet);
    QFETCH(bool, notToday);
    QFETCH(bool, expected);
    KivEngine::CoreEngine::instance()->setCurrentUserId(uid);
    Model classroom;
    classroom.setTabletClass(tablet);
    if (teacher)
        classroom.setTeachers({ uid });
    // Without this call the instance stays null, which is the "no classroom" case.
    if (model)
        Model::setInstance(&classroom);
    // Status 1 means no more reminders today, 2 means keep reminding. It is written for each row,
    // since the rows share user and type keys.
    KivSettings::instance(QString())->setGuestureReminderStatus(uid, type, notToday ? 1 : 2);
    QCOMPARE(KivGestureGuideWidget::needShow(Type(type)), expected);
    QWidget parent;
    KivGestureGuideWidget *guide = KivGestureGuideWidget::createIfNeedShow(Type(type), &parent);
    // The factory must agree with needShow(): a null pointer when the guide is not wanted,
    // otherwise a guide owned by the given parent.
    QCOMPARE(guide != nullptr, expected);
    if (guide)
        QCOMPARE(guide->parentWidget(), &parent);
}

// The size stays 500 x 283 and the style sheet empty until the guide is placed over a parent.
void TestKivGestureGuideWidget::unplacedGuideKeepsFormSize()
{
    QWidget parent;
    KivGestureGuideWidget guide(Type(1), &parent);
    QCOMPARE(guide.size(), QSize(500, 283));
    QVERIFY(guide.styleSheet().isEmpty());
    KivGestureGuideWidget orphan(Type(1), nullptr);
    // This overload takes the parent's size and is not QWidget::updateGeometry(). Without a parent
    // it changes nothing.
    orphan.updateGeometry(QSize(800, 600));
    QCOMPARE(orphan.size(), QSize(500, 283));
    QVERIFY(orphan.styleSheet().isEmpty());
}

void TestKivGestureGuideWidget::followsParentWithMargins()
{
    QWidget parent;
    auto *guide = new KivGestureGuideWidget(Type(3), &parent);
    guide->setShrinkedMargin(QMargins(10, 20, 30, 40));
    parent.resize(800, 600);
    // A hidden widget gets its resize event only when it is shown, so the guide takes its final
    // place here.
    parent.show();
    // Width 800 - 10 - 30 = 760, height 600 - 20 - 40 = 540, with the top left corner at the left
    // and top margins.
    QCOMPARE(guide->geometry(), QRect(10, 20, 760, 540));
    QVERIFY(guide->styleSheet().contains(QStringLiteral("QLabel, QCheckBox { font: 13px; }")));
    QVERIFY(guide->styleSheet().contains(QStringLiteral("min-width: 140px; max-width: 140px; min-height: 132px;")));
}

void TestKivGestureGuideWidget::sameMarginsUpdateNothing()
{
    QWidget parent;
    parent.resize(800, 600);
    auto *guide = new KivGestureGuideWidget(Type(3), &parent);
    // Empty margins equal the initial ones, so the call does nothing and the guide keeps its form
    // size despite the 800 x 600 parent.
    guide->setShrinkedMargin(QMargins());
    QCOMPARE(guide->size(), QSize(500, 283));
    guide->setShrinkedMargin(QMargins(10, 20, 30, 40));
    QCOMPARE(guide->geometry(), QRect(10, 20, 760, 540));
    // The guide is moved by hand first, so that a repeated placement would be visible. Setting
    // equal margins again must leave it where it is.
    guide->setGeometry(0, 0, 50, 50);
    guide->setShrinkedMargin(QMargins(10, 20, 30, 40));
    QCOMPARE(guide->geometry(), QRect(0, 0, 50, 50));
}

void TestKivGestureGuideWidget::roundedRuleByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("rounded");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("4") << 4 << true;
    QTest::newRow("6") << 6 << false;
    QTest::newRow("10") << 10 << true;
    QTest::newRow("11") << 11 << false;
}

void TestKivGestureGuideWidget::roundedRuleByType()
{
    QFETCH(int, type);
    QFETCH(bool, rounded);
    QWidget parent;
    auto *guide = new KivGestureGuideWidget(Type(type), &parent);
    // The style sheet is written during placement, so the rule can be looked for only after this
    // call.
    guide->updateGeometry(QSize(400, 300));
    QCOMPARE(
        guide->styleSheet().contains(QStringLiteral("QWidget#KivGestureGuideWidget { border-radius: 10px;}")), rounded);
}

// Captions are listed in the order of the tiles, since the test compares the lists as they come
// from findChildren(). Type 14 has no tiles, yet its guide still has the checkbox.
void TestKivGestureGuideWidget::tilesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("1") << 1
                       << QStringList { QStringLiteral("ID_Gestureguide_DoublefingerSlidingTurnPage"),
                              QStringLiteral("ID_Gestureguide_DoublefingerZooming") };
    QTest::newRow("3") << 3
                       << QStringList { QStringLiteral("ID_Gestureguide_DoublefingerAdjustmentProgress"),
                              QStringLiteral("ID_Gestureguide_DoublefingerZooming"),
                              QStringLiteral("ID_Gestureguide_DoublefingerAdjustmentVolume") };
    QTest::newRow("8") << 8 << QStringList { QStringLiteral("ID_Gestureguide_DoublefingerZooming") };
    QTest::newRow("14") << 14 << QStringList {};
}

void TestKivGestureGuideWidget::tilesByType()
{
    QFETCH(int, type);
    QFETCH(QStringList, captions);
    QWidget parent;
    KivGestureGuideWidget guide(Type(type), &parent);
    QStringList shown;
    const QList<KivGestureLabel *> tiles = guide.findChildren<KivGestureLabel *>();
    for (KivGestureLabel *tile : tiles)
        shown << tile->findChild<QLabel *>(QStringLiteral("label"))->text();
    QCOMPARE(shown, captions);
    QCOMPARE(guide.findChild<QCheckBox *>(QStringLiteral("checkBox"))->text(),
        QStringLiteral("ID_kivgestureguidewidget_DonotRemindMeToday"));
}

void TestKivGestureGuideWidget::remindersAndClosing()
{
    KivEngine::CoreEngine::instance()->setCurrentUserId(42);
    QWidget parent;
    parent.resize(400, 300);
    QPointer<KivGestureGuideWidget> guide = new KivGestureGuideWidget(Type(3), &parent);
    // Building the guide stores nothing; showing it writes status 2, and ticking the checkbox
    // writes status 1. Only the latter makes needGuestureReminder() answer false.
    QVERIFY(reminderOf(42, 3).isEmpty());
    parent.show();
    guide->show();
    QVERIFY(reminderOf(42, 3).endsWith(QLatin1String(",2")));
    QVERIFY(KivSettings::instance(QString())->needGuestureReminder(42, 3));
    guide->findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
    QVERIFY(reminderOf(42, 3).endsWith(QLatin1String(",1")));
    QVERIFY(!KivSettings::instance(QString())->needGuestureReminder(42, 3));
    QVERIFY(guide->isHidden());
    QTRY_VERIFY(guide.isNull());
    // The destruction write names no reminder.
    QVERIFY(reminderOf(0, -1).isEmpty());
}

void TestKivGestureGuideWidget::pressClosesAndReachesParent()
{
    PressCounter parent;
    parent.resize(400, 300);
    QPointer<KivGestureGuideWidget> guide = new KivGestureGuideWidget(Type(1), &parent);
    parent.show();
    guide->show();
    // One press does two things: it closes the guide and still reaches the parent below, so the
    // user's first touch is not lost.
    QTest::mousePress(guide, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(parent.presses, 1);
    QVERIFY(guide->isHidden());
    QTRY_VERIFY(guide.isNull());
}

void TestKivGestureGuideWidget::closesAfterFiveSeconds()
{
    QWidget parent;
    parent.resize(400, 300);
    QPointer<KivGestureGuideWidget> guide = new KivGestureGuideWidget(Type(1), &parent);
    parent.show();
    guide->show();
    QElapsedTimer shown;
    shown.start();
    // Never before its five seconds (coarse timers may fire 5 % early), later
    // only on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(guide.isNull(), KivTest::kWaitMs);
    // 4750 ms is 5000 ms less 5 %. The clock starts just after show(), so it can read slightly
    // less than the guide's own timer.
    QVERIFY2(shown.elapsed() >= 4750, qPrintable(QString::number(shown.elapsed())));
}

void TestKivGestureGuideWidget::disabledPictureStaysInColour()
{
    QImage source(200, 100, QImage::Format_ARGB32);
    source.fill(QColor(255, 0, 0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(source.save(path));
    NoGrayLabel label;
    label.resize(90, 90);
    label.setPixmapPath(path);
    label.setPixmap(QPixmap(path));
    // A plain QLabel draws its pixmap greyed when disabled; here the red must come out unchanged.
    label.setEnabled(false);
    QImage image(90, 90, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Leaving out the window background flag keeps the area around the picture transparent, so the
    // rows above and below it can be tested by alpha.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // 90 x 45, vertically centred: rows 22 to 66.
    QCOMPARE(image.pixelColor(45, 45), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(0, 23), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(89, 65), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(45, 10).alpha(), 0);
    QCOMPARE(image.pixelColor(45, 80).alpha(), 0);
}

void TestKivGestureGuideWidget::twoFingerScaleGesture()
{
    QTouchDevice *device = QTest::createTouchDevice();
    GestureTarget target;
    target.resize(400, 300);
    // The target must be grabbed before the touches are sent, or it receives no gesture events. A
    // null target is refused with false.
    QVERIFY(KivGesture::grab(&target, KivGesture::TwoFingerScale, nullptr));
    QVERIFY(!KivGesture::grab(nullptr, KivGesture::TwoFingerScale, nullptr));
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    // Each statement sends one touch frame with both points, because the temporary sequence is
    // committed at its end. The distance grows from 100 to 200, which gives the factor 2.0, while
    // the midpoint stays at (200, 150).
    QTest::touchEvent(&target, device).press(0, QPoint(150, 150), &target).press(1, QPoint(250, 150), &target);
    QTest::touchEvent(&target, device).move(0, QPoint(100, 150), &target).move(1, QPoint(300, 150), &target);
    QTest::touchEvent(&target, device).release(0, QPoint(100, 150), &target).release(1, QPoint(300, 150), &target);
    QTRY_VERIFY(target.finished);
    QVERIFY(!target.factors.isEmpty());
    QCOMPARE(target.factors.first(), 1.0);
    QVERIFY(target.factors.contains(2.0));
    // The gesture reports its centre in global coordinates, so the local midpoint is mapped before
    // comparing.
    QCOMPARE(target.lastCentre, QPointF(target.mapToGlobal(QPoint(200, 150))));
}

QTEST_MAIN(TestKivGestureGuideWidget)
#include "tst_kivgestureguidewidget.moc"
