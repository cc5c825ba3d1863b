// Window follow against a real X server: the hook's messages reach the
// hidden receiver, and its watcher pauses sharing while the followed window
// is dragged.
#include "KivTestUtils.h"
#include "screenshare/capture/ScreenShareCapture.h"
#include "screenshare/capture/hookMsgReceiver.h"

#include "LoopbackClassroom.h"
#include "MessageCapture.h"
#include "WindowMessages.h"
#include "XcbDisplay.h"
#include "ptrhook.h"

#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <functional>
#include <memory>

namespace {

class Plain : public QWidget
{
public:
    explicit Plain(const QRect &geometry) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(200, 30, 30)); }
};

void show(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
}

// Keeps changing the window's geometry every 30 ms while it lives.
class Mover
{
public:
    Mover(QWidget &w, std::function<void(QWidget &)> step) : m_w(w)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, step] { step(m_w); });
        m_timer.start(30);
    }
    void stop() { m_timer.stop(); }

private:
    QWidget &m_w;
    QTimer m_timer;
};

void dragStep(QWidget &w)
{
    w.move(w.pos() + QPoint(7, 5));
}

} // namespace

class TestWindowFollow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testForm();
    void testMessagesPauseAndResume();
    void testMovingPausesAndRestResumes();
    void testOneEdgeResizeKeepsSharing();
    void testNewWindowWhileMovingBecomesReference();
    void testOtherMessagesChangeNothing();
    void testDestroyWhileFollowingEndsThread();
    void testHookSendsPressedWindow();
    void testDwmShareOpensAndClosesReceiver();

private:
    hookMsgReceiver *receiver();
    void post(quint32 message, quint32 lParam);

    std::unique_ptr<MessageCapture> m_messages;
    std::unique_ptr<ScreenShareCapture> m_capture;
    QPointer<hookMsgReceiver> m_receiver;
    std::unique_ptr<XcbDisplay> m_display;
};

void TestWindowFollow::initTestCase()
{
    QVERIFY(XcbDisplay::sessionIsX11());
}

void TestWindowFollow::init()
{
    m_messages = std::make_unique<MessageCapture>();
    m_display = std::make_unique<XcbDisplay>();
    ScreenShareCaptureParams params;
    params.inactive = true; // start and stop only: the receiver's effect shows in isStarted
    m_capture = std::make_unique<ScreenShareCapture>(params);
    m_capture->start();
}

void TestWindowFollow::cleanup()
{
    delete m_receiver.data();
    m_capture.reset();
    m_display.reset();
    QCOMPARE(m_messages->problems(), QStringList());
    m_messages.reset();
}

hookMsgReceiver *TestWindowFollow::receiver()
{
    m_receiver = new hookMsgReceiver(nullptr);
    m_receiver->setCapture(m_capture.get());
    m_receiver->startWatcher();
    m_receiver->hide();
    return m_receiver;
}

void TestWindowFollow::post(quint32 message, quint32 lParam)
{
    QVERIFY(postMessage(*m_display, HWND(m_receiver->winId()), message, lParam));
}

void TestWindowFollow::testForm()
{
    hookMsgReceiver *r = receiver();
    QCOMPARE(r->windowTitle(), QStringLiteral("messageReceive"));
    QCOMPARE(r->objectName(), QStringLiteral("Dialog"));
    QCOMPARE(r->size(), QSize(400, 300));
    QVERIFY(r->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(r->isHidden());
    auto *layoutWidget = r->findChild<QWidget *>(QStringLiteral("layoutWidget"));
    QVERIFY(layoutWidget);
    QCOMPARE(layoutWidget->geometry(), QRect(300, 20, 77, 106));
    QCOMPARE(layoutWidget->layout()->objectName(), QStringLiteral("vboxLayout"));
    QCOMPARE(layoutWidget->layout()->spacing(), 6);
    QCOMPARE(layoutWidget->layout()->contentsMargins(), QMargins());
    auto *ok = r->findChild<QPushButton *>(QStringLiteral("okButton"));
    auto *cancel = r->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), QStringLiteral("ID_OK"));
    QCOMPARE(cancel->text(), QStringLiteral("ID_Cancel"));
    QVERIFY(registered()); // the hook runs and posts to the receiver
    QThread *thread = r->thread;
    QVERIFY(thread && thread->isRunning());
    QCOMPARE(thread->priority(), QThread::LowestPriority);
}

void TestWindowFollow::testMessagesPauseAndResume()
{
    hookMsgReceiver *r = receiver();
    QSignalSpy follow(r, &hookMsgReceiver::updateWindowHwnd);
    QSignalSpy release(r, &hookMsgReceiver::stopCheck);
    post(hookMsgReceiver::kStopCapture, 0);
    QTRY_VERIFY(!m_capture->isStarted());
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("recv stop capture")));
    post(hookMsgReceiver::kStartCapture, 0);
    QTRY_VERIFY(m_capture->isStarted());
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("recv start capture")));
    post(hookMsgReceiver::kWinUpdate, 0x1234567);
    QTRY_COMPARE(follow.count(), 1);
    QCOMPARE(follow.first().first().toInt(), 0x1234567);
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("recv WM_WINUPDATE\n")));
    post(hookMsgReceiver::kWinRelease, 0);
    QTRY_COMPARE(release.count(), 1);
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("recv WM_WINRELEASE\n")));
    // The slots act as the messages do, with their own log lines.
    r->stop();
    QVERIFY(!m_capture->isStarted());
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("hookMsgReceiver::stop()\n")));
    r->start();
    QVERIFY(m_capture->isStarted());
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("hookMsgReceiver::start()\n")));
}

void TestWindowFollow::testMovingPausesAndRestResumes()
{
    Plain window(QRect(100, 100, 200, 150));
    show(window);
    receiver();
    post(hookMsgReceiver::kWinUpdate, quint32(window.winId()));
    QTest::qWait(150);
    QVERIFY(m_capture->isStarted());
    Mover mover(window, dragStep);
    QTRY_VERIFY_WITH_TIMEOUT(!m_capture->isStarted(), KivTest::kWaitMs);
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("checkWindowMove Send isMoving\n")));
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("hookMsgReceiver::stop()\n")));
    QTest::qWait(300);
    QVERIFY(!m_capture->isStarted()); // still dragged: still paused
    mover.stop();
    QTRY_VERIFY_WITH_TIMEOUT(m_capture->isStarted(), KivTest::kWaitMs);
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("checkWindowMove Send stopMove\n")));
}

void TestWindowFollow::testOneEdgeResizeKeepsSharing()
{
    Plain window(QRect(100, 100, 200, 150));
    show(window);
    receiver();
    post(hookMsgReceiver::kWinUpdate, quint32(window.winId()));
    QTest::qWait(150);
    {
        Mover grow(window, [](QWidget &w) { w.resize(w.width() + 6, w.height() + 4); });
        for (int i = 0; i < 15; ++i) {
            QTest::qWait(50);
            QVERIFY(m_capture->isStarted());
        }
    }
    QVERIFY(!m_messages->contains(QtInfoMsg, QStringLiteral("checkWindowMove Send isMoving\n")));
}

void TestWindowFollow::testNewWindowWhileMovingBecomesReference()
{
    Plain dragged(QRect(100, 100, 200, 150));
    show(dragged);
    Plain resting(QRect(600, 400, 120, 90));
    show(resting);
    receiver();
    post(hookMsgReceiver::kWinUpdate, quint32(dragged.winId()));
    QTest::qWait(150);
    Mover mover(dragged, dragStep);
    QTRY_VERIFY_WITH_TIMEOUT(!m_capture->isStarted(), KivTest::kWaitMs);
    // The next poll takes the new window's rectangle; it rests, so sharing resumes.
    post(hookMsgReceiver::kWinUpdate, quint32(resting.winId()));
    QTRY_VERIFY_WITH_TIMEOUT(m_capture->isStarted(), KivTest::kWaitMs);
}

void TestWindowFollow::testOtherMessagesChangeNothing()
{
    Plain window(QRect(100, 100, 200, 150));
    show(window);
    hookMsgReceiver *r = receiver();
    QSignalSpy follow(r, &hookMsgReceiver::updateWindowHwnd);
    QSignalSpy release(r, &hookMsgReceiver::stopCheck);
    post(hookMsgReceiver::kStopCapture - 1, 0);
    post(hookMsgReceiver::kWinRelease + 1, quint32(window.winId()));
    post(0x10, 0); // WM_CLOSE's value
    // Window-manager traffic: a client message of another type.
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(r->winId());
    event.type = m_display->atom("_NET_WM_STATE");
    event.data.data32[0] = hookMsgReceiver::kStopCapture;
    xcb_send_event(
        m_display->connection(), 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_display->connection());
    QTest::qWait(300);
    QVERIFY(m_capture->isStarted());
    QCOMPARE(follow.count(), 0);
    QCOMPARE(release.count(), 0);
    QVERIFY(m_receiver);
    QVERIFY(!m_messages->containsPart(QtInfoMsg, QStringLiteral("recv")));
}

void TestWindowFollow::testDestroyWhileFollowingEndsThread()
{
    Plain window(QRect(100, 100, 200, 150));
    show(window);
    hookMsgReceiver *r = receiver();
    post(hookMsgReceiver::kWinUpdate, quint32(window.winId()));
    QTRY_VERIFY_WITH_TIMEOUT(r->thread && r->thread->isRunning(), KivTest::kWaitMs);
    QPointer<QThread> thread = r->thread;
    delete r;
    QVERIFY(thread);
    QVERIFY(thread->isFinished());
    QTRY_VERIFY(!thread); // it deletes itself
}

void TestWindowFollow::testHookSendsPressedWindow()
{
    Plain window(QRect(300, 200, 200, 150));
    show(window);
    hookMsgReceiver *r = receiver();
    QSignalSpy follow(r, &hookMsgReceiver::updateWindowHwnd);
    QSignalSpy release(r, &hookMsgReceiver::stopCheck);
    xcb_connection_t *c = m_display->connection();
    const QPoint at = window.geometry().center() * window.devicePixelRatioF();
    xcb_test_fake_input(
        c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_display->root(), qint16(at.x()), qint16(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    QTRY_COMPARE(follow.count(), 1);
    QCOMPARE(quint64(follow.first().first().toInt()), quint64(window.winId()));
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    QTRY_COMPARE(release.count(), 1);
    // Other buttons say nothing.
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 3, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 3, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    QTest::qWait(200);
    QCOMPARE(follow.count(), 1);
    QCOMPARE(release.count(), 1);
}

void TestWindowFollow::testDwmShareOpensAndClosesReceiver()
{
    XcbDisplay display;
    if (display.compositeVersion() < 2)
        QSKIP("the DWM slot needs Composite");
    LoopbackClassroom room(920);
    room.makeCurrent();
    room.setJoiningUser(79);
    QWidget target;
    ScreenShareCaptureParams params;
    params.cid = 920;
    params.uid = 79;
    params.captureRect = QRect(0, 0, 64, 64);
    params.tileSize = QSize(64, 64);
    params.target.mode = 0;
    params.target.widget = &target;
    params.fileFormat = QStringLiteral("PNG");
    params.maxImageSize = QSize(1920, 1080);
    auto share = std::make_unique<ScreenShareCapture>(params);
    QVERIFY(m_messages->contains(QtInfoMsg, QStringLiteral("Use DWM capture.")));
    QPointer<hookMsgReceiver> opened = target.findChild<hookMsgReceiver *>();
    QVERIFY(opened);
    QVERIFY(opened->isHidden());
    share.reset();
    QVERIFY(opened); // closed by a queued close
    QTRY_VERIFY(!opened);
}

QTEST_MAIN(TestWindowFollow)
#include "tst_windowfollow_x11.moc"
