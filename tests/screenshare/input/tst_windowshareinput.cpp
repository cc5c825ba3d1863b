#include "screenshare/input/RemoteInputPacket.h"
#include "screenshare/input/WindowShareEventReceiver.h"
#include "screenshare/input/WindowShareEventSender.h"
#include "web/KivWebView.h"

#include "CommandScreenShare.h"
#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"
#include "QCefWebPage.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

Q_DECLARE_METATYPE(RemoteInputPacket)

namespace {

constexpr quint64 kViewer = 21;
constexpr quint64 kSharer = 22;
constexpr uint kScreen = 5;
const QUrl kBase(QStringLiteral("http://127.0.0.1/windowshare/"));

// The page notes each event it gets in its title, one entry per event.
const char *const kPage
    = "<html><body style='margin:0'>"
      "<input id='field' style='position:absolute;left:200px;top:300px;width:200px'>"
      "<script>"
      "var log = [];"
      "function note(s) { log.push(s); document.title = log.join('|'); }"
      "document.addEventListener('mousedown', function (e) {"
      "  note('down ' + e.clientX + ',' + e.clientY + ' ' + e.button); });"
      "document.addEventListener('keydown', function (e) { note('keydown ' + e.key); });"
      "document.addEventListener('keyup', function (e) { note('keyup ' + e.key); });"
      "document.addEventListener('wheel', function (e) { note('wheel ' + (e.deltaY > 0 ? 'down' : 'up')); });"
      "document.getElementById('field').addEventListener('input', function (e) {"
      "  note('input ' + e.target.value); });"
      "</script></body></html>";

// What reaches the page's render widget.
class InputRecorder : public QObject
{
public:
    struct Key {
        QEvent::Type type;
        int key;
        quint32 vk;
    };
    QVector<Key> keys;
    QVector<QPoint> wheels;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const auto *k = static_cast<QKeyEvent *>(e);
            keys.append({ e->type(), k->key(), k->nativeVirtualKey() });
        } else if (e->type() == QEvent::Wheel) {
            wheels.append(static_cast<QWheelEvent *>(e)->angleDelta());
        }
        return false;
    }
};

QStringList pageLog(KivWebView &view)
{
    const QString title = view.page()->title();
    return title.isEmpty() || !title.contains(' ') ? QStringList() : title.split('|');
}

// Waits on a real event loop, woken by each title the page sets, until the
// page has logged at least count events.
bool waitForLog(KivWebView &view, int count, int timeoutMs = 5000)
{
    if (pageLog(view).size() >= count)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(view.page(), &QCefWebPage::titleChanged, &loop, [&loop, &view, count] {
        if (pageLog(view).size() >= count)
            loop.quit();
    });
    loop.exec();
    return pageLog(view).size() >= count;
}

struct Share {
    Share()
    {
        box.setLayout(new QVBoxLayout);
        box.layout()->setContentsMargins(0, 0, 0, 0);
        box.layout()->setSpacing(0);
        box.layout()->addWidget(&other);
        box.layout()->addWidget(&view);
        view.setFixedSize(801, 600);
        room.makeCurrent();
        room.setJoiningUser(kViewer);
        sender = std::make_unique<WindowShareEventSender>(nullptr, kScreen, kSharer);
        raw = std::make_unique<CommandScreenShare>();
        room.setJoiningUser(kSharer);
        receiver = new WindowShareEventReceiver(&view, kScreen);
        receiver->setSourceUid(kViewer);
        LoopbackClassroom::clearCurrent();
        viewer.resize(801, 600);
    }
    bool open()
    {
        box.show();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box))
            return false;
        if (!KivTest::loadAndWait(&view, kBase, QString::fromLatin1(kPage)))
            return false;
        view.renderPage()->installEventFilter(&recorder);
        other.setFocus();
        return true;
    }
    void send(QEvent *e) { sender->SendEvent(&viewer, e); }
    void sendRaw(const RemoteInputPacket &p, quint32 id) { raw->sendCustom(kSharer, p.writeRelative(id)); }
    void deliver() { room.flush(); }

    LoopbackClassroom room { 3 };
    QWidget box;
    QLineEdit other;
    KivWebView view;
    QWidget viewer;
    InputRecorder recorder;
    std::unique_ptr<WindowShareEventSender> sender;
    std::unique_ptr<CommandScreenShare> raw;
    WindowShareEventReceiver *receiver = nullptr;
};

RemoteInputPacket key(qint32 type, int k, const QString &text, qint32 mapFlag = 0, quint32 vk = 0)
{
    RemoteInputPacket p;
    p.type = type;
    p.key = k;
    p.text = text;
    p.mapFlag = mapFlag;
    p.nativeVirtualKey = vk;
    return p;
}

} // namespace

class TestWindowShareInput : public QObject
{
    Q_OBJECT
private slots:
    void keyTable_data();
    void keyTable();
    void senderConsumesWithoutTarget();
    void senderLogsAndPrefixes();
    void wheelsAreNotCoalesced();

    void pressLandsAtFractionWithFocusFirst();
    void releaseNeverPressedArrivesOnceAsPress();
    void mapFlagChoosesVirtualKey_data();
    void mapFlagChoosesVirtualKey();
    void wheelsTenMillisecondsApartStayTwo();
    void committedTextReachesField();
    void wrongIdReplaysNothing_data();
    void wrongIdReplaysNothing();
    void onlyNamedViewerIsReplayed();
};

void TestWindowShareInput::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<uint>("vk");
    QTest::newRow("F13") << int(Qt::Key_F13) << 0x7Cu;
    QTest::newRow("F24") << int(Qt::Key_F24) << 0x87u;
    QTest::newRow("A") << int(Qt::Key_A) << 0x41u;
    QTest::newRow("hash") << int(Qt::Key_NumberSign) << 0x23u;
    QTest::newRow("exclamation has none") << int(Qt::Key_Exclam) << 0u;
    QTest::newRow("apostrophe has none") << int(Qt::Key_Apostrophe) << 0u;
    QTest::newRow("question") << int(Qt::Key_Question) << 0xBFu;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << 0x09u;
    QTest::newRow("Meta") << int(Qt::Key_Meta) << 0x5Bu;
    QTest::newRow("Hangul_Hanja") << int(Qt::Key_Hangul_Hanja) << 0x19u;
    QTest::newRow("Execute") << int(Qt::Key_Execute) << 0x2Bu;
    QTest::newRow("unlisted") << int(Qt::Key_VolumeUp) << 0u;
}

void TestWindowShareInput::keyTable()
{
    QFETCH(int, key);
    QFETCH(uint, vk);
    QCOMPARE(windowShareVirtualKey(key), vk);
}

void TestWindowShareInput::senderConsumesWithoutTarget()
{
    Share s;
    s.sender->SetTargetUID(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QEvent other(QEvent::Enter);
    QVERIFY(s.sender->SendEvent(&s.viewer, &press));
    QVERIFY(!s.sender->SendEvent(&s.viewer, &other));
    // Only widgets are watched.
    QVERIFY(!s.sender->SendEvent(&s.room, &press));
    s.deliver();
    QCOMPARE(s.room.stats().customDelivered, 0u);
}

void TestWindowShareInput::senderLogsAndPrefixes()
{
    Share s;
    MessageCapture capture;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(400.5, 150), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(s.sender->SendEvent(&s.viewer, &press));
    QCOMPARE(capture.messages(QtInfoMsg), QStringList { "Send screen share event to uid 22 event type 2" });
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestWindowShareInput::wheelsAreNotCoalesced()
{
    Share s;
    QWheelEvent w(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QVERIFY(s.sender->SendEvent(&s.viewer, &w));
    QVERIFY(s.sender->SendEvent(&s.viewer, &w));
    s.deliver();
    QCOMPARE(s.room.stats().customDelivered, 2u);
}

void TestWindowShareInput::pressLandsAtFractionWithFocusFirst()
{
    Share s;
    QVERIFY(s.open());
    QCOMPARE(s.box.focusWidget(), &s.other);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(400, 150), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(400, 150), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // 400 / 801 of 801 pixels is 400; the fraction travels, so the other side's size counts.
    s.viewer.resize(800, 600);
    s.send(&press);
    s.send(&release);
    s.deliver();
    QVERIFY(waitForLog(s.view, 1));
    QCOMPARE(pageLog(s.view).value(0), QString("down 401,150 0"));
    QVERIFY(s.box.focusWidget() != &s.other);
}

void TestWindowShareInput::releaseNeverPressedArrivesOnceAsPress()
{
    Share s;
    QVERIFY(s.open());
    s.sendRaw(key(RemoteInputPacket::KeyRelease, Qt::Key_B, "b"), kScreen);
    s.sendRaw(key(RemoteInputPacket::KeyPress, Qt::Key_C, "c"), kScreen);
    s.sendRaw(key(RemoteInputPacket::KeyRelease, Qt::Key_C, "c"), kScreen);
    s.deliver();
    QVERIFY(waitForLog(s.view, 3));
    QCOMPARE(pageLog(s.view), (QStringList { "keydown b", "keydown c", "keyup c" }));
    QCOMPARE(s.recorder.keys.size(), 3);
    QCOMPARE(s.recorder.keys[0].type, QEvent::KeyPress);
    QCOMPARE(s.recorder.keys[0].key, int(Qt::Key_B));
    QCOMPARE(s.recorder.keys[2].type, QEvent::KeyRelease);
    // C's pair left nothing held: its next release is a release again.
    s.sendRaw(key(RemoteInputPacket::KeyRelease, Qt::Key_C, "c"), kScreen);
    s.deliver();
    QVERIFY(KivTest::waitUntil([&s] { return s.recorder.keys.size() == 4; }));
    QCOMPARE(s.recorder.keys[3].type, QEvent::KeyPress);
}

void TestWindowShareInput::mapFlagChoosesVirtualKey_data()
{
    QTest::addColumn<int>("mapFlag");
    QTest::addColumn<uint>("vk");
    QTest::newRow("mapped") << 1 << 0x7Cu;
    QTest::newRow("as sent") << 0 << 0x1234u;
}

void TestWindowShareInput::mapFlagChoosesVirtualKey()
{
    QFETCH(int, mapFlag);
    QFETCH(uint, vk);
    Share s;
    QVERIFY(s.open());
    s.sendRaw(key(RemoteInputPacket::KeyPress, Qt::Key_F13, QString(), mapFlag, 0x1234), kScreen);
    s.deliver();
    QVERIFY(KivTest::waitUntil([&s] { return !s.recorder.keys.isEmpty(); }));
    QCOMPARE(s.recorder.keys[0].vk, quint32(vk));
}

void TestWindowShareInput::wheelsTenMillisecondsApartStayTwo()
{
    Share s;
    QVERIFY(s.open());
    // Wheels go through the page's compositor, which takes them once it has drawn a frame.
    s.view.page()->runJavaScript(QStringLiteral(
        "requestAnimationFrame(function () { requestAnimationFrame(function () { note('frame drawn'); }); });"));
    QVERIFY(waitForLog(s.view, 1, 30000));
    QWheelEvent w(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    s.send(&w);
    s.deliver();
    QEventLoop pause;
    QTimer::singleShot(10, &pause, &QEventLoop::quit);
    pause.exec();
    s.send(&w);
    s.deliver();
    QVERIFY(KivTest::waitUntil([&s] { return s.recorder.wheels.size() >= 2; }));
    KivTest::spinEventLoop(100);
    QCOMPARE(s.recorder.wheels, (QVector<QPoint> { QPoint(0, -15), QPoint(0, -15) }));
    // Each packet is a turn of its own for the page too, none dropped or merged.
    QVERIFY(waitForLog(s.view, 3, 30000));
    KivTest::spinEventLoop(100);
    QCOMPARE(pageLog(s.view), (QStringList { "frame drawn", "wheel down", "wheel down" }));
}

void TestWindowShareInput::committedTextReachesField()
{
    Share s;
    QVERIFY(s.open());
    // A click into the field, then a composition committed there.
    RemoteInputPacket press;
    press.type = RemoteInputPacket::MousePress;
    press.fraction = QPointF(250.0 / 801, 310.0 / 600);
    press.button = 1;
    press.buttons = 1;
    RemoteInputPacket release = press;
    release.type = RemoteInputPacket::MouseRelease;
    release.buttons = 0;
    s.sendRaw(press, kScreen);
    s.sendRaw(release, kScreen);
    s.deliver();
    QVERIFY(waitForLog(s.view, 1));
    const QString hello = QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd");
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(hello);
    s.send(&commit);
    s.deliver();
    QVERIFY(waitForLog(s.view, 2));
    QCOMPARE(pageLog(s.view).last(), "input " + hello);
}

void TestWindowShareInput::wrongIdReplaysNothing_data()
{
    QTest::addColumn<RemoteInputPacket>("packet");
    QTest::newRow("key") << key(RemoteInputPacket::KeyPress, Qt::Key_D, "d");
    RemoteInputPacket im;
    im.type = RemoteInputPacket::InputMethod;
    im.commit = "x";
    QTest::newRow("input method") << im;
}

void TestWindowShareInput::wrongIdReplaysNothing()
{
    QFETCH(RemoteInputPacket, packet);
    Share s;
    QVERIFY(s.open());
    s.sendRaw(packet, kScreen + 1);
    // A marker that does arrive shows the wrong one was not just late.
    s.sendRaw(key(RemoteInputPacket::KeyPress, Qt::Key_M, "m"), kScreen);
    s.deliver();
    QVERIFY(waitForLog(s.view, 1));
    KivTest::spinEventLoop(100);
    QCOMPARE(pageLog(s.view), QStringList { "keydown m" });
    QCOMPARE(s.recorder.keys.size(), 1);
}

void TestWindowShareInput::onlyNamedViewerIsReplayed()
{
    Share s;
    QVERIFY(s.open());
    s.room.makeCurrent();
    s.room.setJoiningUser(kViewer + 50);
    CommandScreenShare stranger;
    LoopbackClassroom::clearCurrent();
    stranger.sendCustom(kSharer, key(RemoteInputPacket::KeyPress, Qt::Key_S, "s").writeRelative(kScreen));
    s.sendRaw(key(RemoteInputPacket::KeyPress, Qt::Key_M, "m"), kScreen);
    s.deliver();
    QVERIFY(waitForLog(s.view, 1));
    KivTest::spinEventLoop(100);
    QCOMPARE(pageLog(s.view), QStringList { "keydown m" });
}

KIV_WEB_TEST_MAIN(TestWindowShareInput)
#include "tst_windowshareinput.moc"
