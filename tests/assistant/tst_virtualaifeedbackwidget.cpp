/*
 * Drives the assistant as a user and its host would, and checks how its ball, feedback panel, text
 * panel and settings popup move and change together. The helpers send mouse events straight to a
 * widget and look up the popup, its switches and the hold timer among the child objects. Results
 * are read from positions, visibility and signals, and where a state is not exposed, from the
 * exact text of logged messages, so changing such a message breaks tests here. Because of that,
 * several tests clear the capture just before the step they examine. Slides and deferred deletion
 * need the event loop, which the QTRY macros and qWait() run.
 */
#include "assistant/AIBallSetWidget.h"
#include "assistant/BallLikeWidget.h"
#include "assistant/FeedBackWidget.h"
#include "assistant/VirtualAiFeedBackWidget.h"
#include "assistant/VoiceDescWidget.h"

#include "AISignals.h"
#include "KivSettings.h"
#include "MessageCapture.h"
#include "RecordingDisplayAffinity.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Delivers the event synchronously, so its effects are visible when this returns. The local
// position is worked out from the global one at call time, which matters when the target has moved
// since the last event. Not suited to moves, which carry no causing button; the drag test builds
// those itself.
void send(QWidget *target, QEvent::Type type, const QPoint &global)
{
    // The button state describes what is held after the event, so a release of the only button
    // reports none.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void click(QWidget *target)
{
    // The global point is fixed before the press, so press and release share one place and do not
    // count as a drag.
    const QPoint at = target->mapToGlobal(QPoint(20, 20));
    send(target, QEvent::MouseButtonPress, at);
    send(target, QEvent::MouseButtonRelease, at);
}

// Returns null if there is no popup. One that is closed but not yet deleted is still a child of
// the room and is found too.
AIBallSetWidget *popup(QWidget &room)
{
    return room.findChild<AIBallSetWidget *>();
}

// The switch has no name of its own to search for, so it is found through the label beside it:
// both share a parent. The label is compared with the text id itself. Returns null if no label
// matches, and the callers use the result unchecked.
QCheckBox *box(AIBallSetWidget *pop, const char *textId)
{
    for (QLabel *label : pop->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String(textId))
            return label->parentWidget()->findChild<QCheckBox *>();
    }
    return nullptr;
}

// Tells the hold timer from other timers only by its interval of 3000 ms. If that interval
// changes, this returns null and the callers fail.
QTimer *holdTimer(const VirtualAiFeedBackWidget &assistant)
{
    for (QTimer *timer : assistant.findChildren<QTimer *>()) {
        if (timer->interval() == 3000)
            return timer;
    }
    return nullptr;
}

// A shown classroom widget with the assistant at a base point.
struct Classroom {
    explicit Classroom(const QPoint &base) : assistant(1.0, &room)
    {
        room.resize(1600, 1200);
        assistant.setBasePos(base);
        room.show();
    }
    // Must stay declared before the assistant: members are built in this order and destroyed in
    // reverse, so the assistant gets a finished room and is gone before the room is.
    QWidget room;
    VirtualAiFeedBackWidget assistant;
};

} // namespace

class TestVirtualAiFeedBackWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void scopesAreOnePixelWider();
    void textPanelKeepsAwayFromBottomAndTop();
    void initialStatesReachNoWidget();
    void emptyTextKeepsBallStatus();
    void dragKeepsPartsTogether();
    void feedbackStates();
    void tipWhileClosingComesOutAgain();
    void hideHidesAll();
    void popupFlags();
    void popupSwitches();
    void popupBelowBallNearTop();
    void secondClickCloses();
    void goneControllerHearsNothing();

private:
    // Both are made anew by init() before each test or data row and dropped by cleanup() after it,
    // so nothing recorded carries over.
    std::unique_ptr<MessageCapture> m_capture;
    std::unique_ptr<RecordingDisplayAffinity> m_affinity;
};

void TestVirtualAiFeedBackWidget::init()
{
    KivSettings::instance(QString())->setUiLang(QStringLiteral("zh"));
    m_affinity = std::make_unique<RecordingDisplayAffinity>();
    m_capture = std::make_unique<MessageCapture>();
}

void TestVirtualAiFeedBackWidget::cleanup()
{
    // The offscreen platform cannot stack windows, and says so.
    QStringList problems = m_capture->problems();
    // Many tests here raise widgets, so the notice is filtered in one place. Anything left over
    // fails the test and is listed in the failure text.
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    m_capture.reset();
    m_affinity.reset();
}

void TestVirtualAiFeedBackWidget::placement_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("asrShown");
    QTest::newRow("1, text shown") << 1.0 << true;
    QTest::newRow("1, text hidden") << 1.0 << false;
    QTest::newRow("1.5, text shown") << 1.5 << true;
    QTest::newRow("1.5, text hidden") << 1.5 << false;
}

void TestVirtualAiFeedBackWidget::placement()
{
    QFETCH(double, scale);
    QFETCH(bool, asrShown);
    QWidget room;
    room.resize(1600, 1200);
    VirtualAiFeedBackWidget assistant(scale, &room);
    QCOMPARE(assistant.width(), int(455 * scale));
    QCOMPARE(assistant.height(), int(224 * scale));
    // Expected to be the same at each scale, unlike the sizes.
    QCOMPARE(assistant.animationSpan(), 200);
    assistant.showAsrWidget(asrShown);
    assistant.setBasePos(QPoint(100, 200));
    QCOMPARE(assistant.getBasePos(), QPoint(100, 200));
    // With the text panel hidden, the ball and the feedback panel move to the bottom of the
    // assistant's area and a further 40 scaled pixels down. At scale 1 the ball's top is 200 + 224
    // - 136 + 40 = 328 instead of 200, while getBasePos() still reports the point that was set.
    const int drop = asrShown ? 0 : int(40 * scale);
    QWidget *ball = assistant.getBallWidget();
    QWidget *feedback = assistant.getFeedbackWidget();
    QWidget *asr = assistant.getAsrWidget();
    const int top = asrShown ? 200 : 200 + assistant.height() - ball->height() + drop;
    QCOMPARE(ball->pos(), QPoint(100 + assistant.width() - ball->width(), top));
    const int feedbackTop = asrShown ? 200 : 200 + assistant.height() - feedback->height() + drop;
    QCOMPARE(feedback->pos(), QPoint(100 + assistant.width() - feedback->width(), feedbackTop));
    QCOMPARE(asr->pos(), QPoint(100 + int(40 * scale), 200 + assistant.height() - asr->height()));
    // The room is never shown here, so isVisible() would be false for all parts. isVisibleTo()
    // tells whether a part would appear along with the room.
    QVERIFY(!feedback->isVisibleTo(&room));
    QCOMPARE(asr->isVisibleTo(&room), asrShown);
}

void TestVirtualAiFeedBackWidget::scopesAreOnePixelWider()
{
    QWidget room;
    room.resize(1600, 1200);
    VirtualAiFeedBackWidget assistant(1.0, &room);
    m_capture->clear();
    assistant.setMoveScope(QRect(10, 20, 1000, 800));
    // The ball moves along the scope's right edge, the text panel 40 inside its left edge.
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===ball scope is : QRect(874,20 137x713)")));
    // The text panel lies 224 - 108 = 116 below the base point, so its scope starts at 20 + 116 =
    // 136 and is 800 - 116 + 1 = 685 high.
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===voice desc move scope : QRect(50,136 376x685)")));
    assistant.showAsrWidget(false);
    // Without the text panel the ball may go 40 past the bottom of the scope: 800 + 40 + 1 = 841.
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===ball scope is : QRect(874,20 137x841)")));
}

void TestVirtualAiFeedBackWidget::textPanelKeepsAwayFromBottomAndTop()
{
    QWidget room;
    room.resize(1600, 600);
    VirtualAiFeedBackWidget assistant(1.0, &room);
    assistant.setMoveScope(QRect(0, 100, 1600, 500));
    assistant.showAsrWidget(false);
    assistant.setBasePos(QPoint(50, 500));
    assistant.showAsrWidget(true);
    // The scope ends at 100 + 500 = 600. From a base of 500 the assistant would reach down to 724,
    // so showing the text panel lifts the base to 340, which leaves 36 free below.
    QCOMPARE(assistant.getBasePos(), QPoint(50, 600 - 36 - 224));
    assistant.showAsrWidget(false);
    assistant.setBasePos(QPoint(50, 40));
    assistant.showAsrWidget(true);
    // At the other end, a base of 40 lies above the scope's top and is brought down to 100. The x
    // position is kept in both cases.
    QCOMPARE(assistant.getBasePos(), QPoint(50, 100));
}

void TestVirtualAiFeedBackWidget::initialStatesReachNoWidget()
{
    QWidget room;
    VirtualAiFeedBackWidget assistant(1.0, &room);
    m_capture->clear();
    // These calls repeat the states the assistant starts with, so they must not be passed on,
    // which shows as an empty log. The first real change then reaches both the ball and the text
    // panel.
    assistant.micStateChanged(true, true);
    assistant.moxiAwakeStateChanged(false);
    QVERIFY(m_capture->messages(QtInfoMsg).isEmpty());
    assistant.moxiAwakeStateChanged(true);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===status is : 1 , m_status is : 0")));
    QVERIFY(
        m_capture->containsPart(QtInfoMsg, QStringLiteral("voice desc moxi status : false , and will change : true")));
}

void TestVirtualAiFeedBackWidget::emptyTextKeepsBallStatus()
{
    QWidget room;
    room.resize(1000, 800);
    VirtualAiFeedBackWidget assistant(1.0, &room);
    room.show();
    m_capture->clear();
    // An empty text is still received, as the second check shows, but must not switch the ball to
    // status 2 as a real text does.
    assistant.receiveVoiceText(QString(), false);
    QVERIFY(!m_capture->containsPart(QtInfoMsg, QStringLiteral("XXXXXXX===status is")));
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("asr===receive text")));
    assistant.receiveVoiceText(QStringLiteral("open"), false);
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===status is : 2 , m_status is : 0")));
}

void TestVirtualAiFeedBackWidget::dragKeepsPartsTogether()
{
    QWidget room;
    room.resize(1600, 1200);
    VirtualAiFeedBackWidget assistant(1.0, &room);
    // The ball moves along the scope's right edge, the text panel 40 inside its left one.
    assistant.setMoveScope(QRect(420, 0, 455, 1200));
    assistant.setBasePos(QPoint(400, 300));
    room.show();
    QVERIFY(QTest::qWaitForWindowExposed(&room));
    QSignalSpy moved(&AISignals::instance(), &AISignals::signalMoxiMoved);
    assistant.setBasePos(QPoint(420, 320));
    // Setting the position from code is silent; the signal is for drags by the user.
    QCOMPARE(moved.count(), 0);

    QWidget *ball = assistant.getBallWidget();
    QWidget *asr = assistant.getAsrWidget();
    const QPoint start = ball->mapToGlobal(QPoint(60, 60));
    send(ball, QEvent::MouseButtonPress, start);
    // The global point advances by 10 per step from a fixed start, while the local one is
    // recalculated because the ball has moved. Three moves give three signals and a base of 320 +
    // 30 = 350; press and release add no signal.
    for (int step = 1; step <= 3; ++step) {
        QMouseEvent move(QEvent::MouseMove, ball->mapFromGlobal(start + QPoint(0, 10 * step)),
            start + QPoint(0, 10 * step), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ball, &move);
    }
    send(ball, QEvent::MouseButtonRelease, start + QPoint(0, 30));
    QCOMPARE(moved.count(), 3);
    QCOMPARE(assistant.getBasePos(), QPoint(420, 350));
    QCOMPARE(asr->pos(), QPoint(460, 350 + 224 - 108));
    QCOMPARE(assistant.getFeedbackWidget()->pos(), QPoint(420, 350));

    // Dragging the text panel has to take the ball and the base point along in the same way: 20
    // further down, from 350 to 370.
    const QPoint grab = asr->mapToGlobal(QPoint(20, 20));
    send(asr, QEvent::MouseButtonPress, grab);
    QMouseEvent move(QEvent::MouseMove, asr->mapFromGlobal(grab + QPoint(0, 20)), grab + QPoint(0, 20), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(asr, &move);
    send(asr, QEvent::MouseButtonRelease, grab + QPoint(0, 20));
    QCOMPARE(moved.count(), 4);
    QCOMPARE(assistant.getBasePos(), QPoint(420, 370));
    QCOMPARE(ball->pos(), QPoint(420 + 455 - 136, 370));
}

void TestVirtualAiFeedBackWidget::feedbackStates()
{
    Classroom classroom(QPoint(400, 300));
    VirtualAiFeedBackWidget &assistant = classroom.assistant;
    assistant.moxiAwakeStateChanged(true);
    QWidget *ball = assistant.getBallWidget();
    QWidget *feedback = assistant.getFeedbackWidget();

    assistant.setFeedbackTip(QStringLiteral("Timer started"));
    QVERIFY(!ball->isVisible());
    // The hold timer starts only when the slide out has finished, so its being active also means
    // that the panel has reached its final place.
    QTRY_VERIFY(holdTimer(assistant)->isActive());
    QVERIFY(feedback->isVisible());
    QCOMPARE(feedback->pos(), QPoint(400, 300));

    // A tip while holding: new text, fresh hold, no slide.
    m_capture->clear();
    assistant.setFeedbackTip(QStringLiteral("Dice rolled"));
    QVERIFY(holdTimer(assistant)->isActive());
    QVERIFY(!m_capture->contains(QtInfoMsg, QStringLiteral("CCCCCCC===stop animation")));
    QCOMPARE(feedback->pos(), QPoint(400, 300));

    // Ends the hold at once instead of waiting three seconds. The panel then slides back, and the
    // ball returns with the status for the current awake state, 1 here.
    QMetaObject::invokeMethod(holdTimer(assistant), "timeout");
    QTRY_VERIFY(!feedback->isVisible());
    QVERIFY(ball->isVisible());
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===status is : 1 , m_status is : 1")));

    // The same round while asleep: the ball must come back with status 0, not with the one from
    // the earlier round.
    assistant.moxiAwakeStateChanged(false);
    assistant.setFeedbackTip(QStringLiteral("Good night"));
    QTRY_VERIFY(holdTimer(assistant)->isActive());
    QMetaObject::invokeMethod(holdTimer(assistant), "timeout");
    QTRY_VERIFY(ball->isVisible());
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("XXXXXXX===status is : 0 , m_status is : 0")));
}

void TestVirtualAiFeedBackWidget::tipWhileClosingComesOutAgain()
{
    Classroom classroom(QPoint(400, 300));
    VirtualAiFeedBackWidget &assistant = classroom.assistant;
    QWidget *feedback = assistant.getFeedbackWidget();
    assistant.setFeedbackTip(QStringLiteral("first"));
    QTRY_VERIFY(holdTimer(assistant)->isActive());
    // Starts the slide back. No event loop runs before the next tip, so that tip arrives while the
    // slide is still under way.
    QMetaObject::invokeMethod(holdTimer(assistant), "timeout");
    m_capture->clear();
    assistant.setFeedbackTip(QStringLiteral("second"));
    // The slide back was completed at once, the new one starts from the ball's width.
    QVERIFY(m_capture->contains(QtInfoMsg, QStringLiteral("CCCCCCC===stop animation")));
    QCoreApplication::processEvents();
    // The new slide starts at x = 400 + 455 - 136 = 719 and runs left to 400. Up to 40 pixels of
    // travel are accepted for the events just processed.
    QVERIFY(feedback->x() >= 400 + 455 - 136 - 40);
    QTRY_VERIFY(holdTimer(assistant)->isActive());
    QCOMPARE(feedback->pos(), QPoint(400, 300));
}

void TestVirtualAiFeedBackWidget::hideHidesAll()
{
    QWidget room;
    room.resize(1600, 1200);
    VirtualAiFeedBackWidget assistant(1.0, &room);
    room.show();
    assistant.setFeedbackTip(QStringLiteral("sliding"));
    // Called in the middle of a slide, the harder case: the slide must neither start the hold
    // timer nor bring the ball or the panel back when it would have ended. The wait below gives it
    // time to do so.
    assistant.hide();
    QVERIFY(!assistant.getBallWidget()->isVisible());
    QVERIFY(!assistant.getFeedbackWidget()->isVisible());
    QVERIFY(!assistant.getAsrWidget()->isVisible());
    QVERIFY(!holdTimer(assistant)->isActive());
    QTest::qWait(300);
    QVERIFY(!assistant.getFeedbackWidget()->isVisible());
    QVERIFY(!assistant.getBallWidget()->isVisible());
}

void TestVirtualAiFeedBackWidget::popupFlags()
{
    Classroom classroom(QPoint(400, 500));
    QWidget &room = classroom.room;
    VirtualAiFeedBackWidget &assistant = classroom.assistant;
    // Nothing is connected to signalGetMoxiBallSetInfo yet, so both switches must start unchecked.
    click(assistant.getBallWidget());
    QPointer<AIBallSetWidget> pop = popup(room);
    QVERIFY(pop);
    QVERIFY(!box(pop, "ID_AIVoice_TextFeedback")->isChecked());
    QVERIFY(!box(pop, "ID_AIVoice_SoundFeedback")->isChecked());
    click(assistant.getBallWidget());
    QTRY_VERIFY(!pop);

    // The slot answers through its reference arguments and its return value, so it has to run
    // within the emit. A queued call could return neither.
    connect(
        &assistant, &VirtualAiFeedBackWidget::signalGetMoxiBallSetInfo, this,
        [](bool &text, bool &sound) {
            text = true;
            sound = false;
            return true;
        },
        Qt::DirectConnection);
    click(assistant.getBallWidget());
    pop = popup(room);
    QVERIFY(pop);
    QVERIFY(box(pop, "ID_AIVoice_TextFeedback")->isChecked());
    QVERIFY(!box(pop, "ID_AIVoice_SoundFeedback")->isChecked());
    // Above the ball, its right edge 29 to the right of the ball's centre.
    QWidget *ball = assistant.getBallWidget();
    // With the ball at x = 719 and 136 wide, the popup's right edge is at 719 + 68 + 29 = 816. Its
    // lower edge is 6 above a line that lies 40 below the ball's top. The popup is a window of its
    // own, so the result is compared in global coordinates.
    const QPoint expected(ball->x() + ball->width() / 2 + 29 - pop->width(), ball->y() + 40 - pop->height() - 6);
    QCOMPARE(pop->pos(), room.mapToGlobal(expected));
}

void TestVirtualAiFeedBackWidget::popupSwitches()
{
    Classroom classroom(QPoint(400, 500));
    QWidget &room = classroom.room;
    VirtualAiFeedBackWidget &assistant = classroom.assistant;
    QSignalSpy text(&assistant, &VirtualAiFeedBackWidget::signalAiTextEnabled);
    QSignalSpy sound(&assistant, &VirtualAiFeedBackWidget::signalAiSoundEnabled);

    click(assistant.getBallWidget());
    QPointer<AIBallSetWidget> pop = popup(room);
    // The sound switch reports at once, while the popup is still visible; the popup goes away by
    // itself later.
    box(pop, "ID_AIVoice_SoundFeedback")->click();
    QCOMPARE(sound.count(), 1);
    QCOMPARE(sound.first().first().toBool(), true);
    QVERIFY(pop && pop->isVisible());
    QTRY_VERIFY(!pop);

    click(assistant.getBallWidget());
    pop = popup(room);
    box(pop, "ID_AIVoice_TextFeedback")->click();
    // The text switch reports with a delay: no signal right after the click, one once the event
    // loop has run.
    QCOMPARE(text.count(), 0);
    QTRY_COMPARE(text.count(), 1);
    QCOMPARE(text.first().first().toBool(), true);
    QTRY_VERIFY(!pop);
}

void TestVirtualAiFeedBackWidget::popupBelowBallNearTop()
{
    Classroom classroom(QPoint(400, 50));
    QWidget &room = classroom.room;
    VirtualAiFeedBackWidget &assistant = classroom.assistant;
    click(assistant.getBallWidget());
    QPointer<AIBallSetWidget> pop = popup(room);
    QVERIFY(pop);
    QWidget *ball = assistant.getBallWidget();
    // So near the top the popup opens below the ball instead of above it: 50 + 136 - 40 + 6 = 152
    // in the room's coordinates.
    QCOMPARE(pop->y(), room.mapToGlobal(QPoint(0, ball->y() + ball->height() - 40 + 6)).y());
}

void TestVirtualAiFeedBackWidget::secondClickCloses()
{
    Classroom classroom(QPoint(400, 500));
    QWidget &room = classroom.room;
    VirtualAiFeedBackWidget &assistant = classroom.assistant;
    click(assistant.getBallWidget());
    QPointer<AIBallSetWidget> first = popup(room);
    // Copied now, because the popup is deleted before the two ids are compared.
    const QString firstId = first->getId();
    // Closes the popup, but its deletion waits for the event loop. Until then it still blocks a
    // new one, and only a click after the deletion opens a second popup, with an id of its own.
    click(assistant.getBallWidget());
    QVERIFY(!first || !first->isVisible());
    // A click while the closed one awaits deletion opens nothing.
    click(assistant.getBallWidget());
    QTRY_VERIFY(!first);
    QVERIFY(!popup(room));
    click(assistant.getBallWidget());
    QPointer<AIBallSetWidget> second = popup(room);
    QVERIFY(second);
    QVERIFY(second->getId() != firstId);
}

void TestVirtualAiFeedBackWidget::goneControllerHearsNothing()
{
    QWidget room;
    room.resize(1600, 1200);
    // On the heap, so that it can be deleted while the room and the popup live on.
    auto *assistant = new VirtualAiFeedBackWidget(1.0, &room);
    assistant->setBasePos(QPoint(400, 500));
    room.show();
    click(assistant->getBallWidget());
    QPointer<AIBallSetWidget> pop = popup(room);
    QVERIFY(pop);
    QPointer<QWidget> ball = assistant->getBallWidget();
    delete assistant;
    // The ball goes with the assistant, but the popup remains. Its switches must then work without
    // anyone to hear them.
    QVERIFY(!ball);
    box(pop, "ID_AIVoice_TextFeedback")->click();
    box(pop, "ID_AIVoice_SoundFeedback")->click();
    QTest::qWait(300);
    // With the assistant alive, using a switch ends with the popup gone. Here it stays open until
    // it is closed directly, which also deletes it.
    QVERIFY(pop);
    pop->close();
    QTRY_VERIFY(!pop);
}

QTEST_MAIN(TestVirtualAiFeedBackWidget)
#include "tst_virtualaifeedbackwidget.moc"
