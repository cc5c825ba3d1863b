#include "screenshare/input/ScreenShareInput.h"

#include "ScreenShareInputTestSupport.h"

#include "MessageCapture.h"
#include "OperatingSystem.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QtTest>

namespace {

// The sharer's real window: records what the X server delivers to it.
class Target : public QWidget
{
public:
    struct Click {
        QPoint pos;
        Qt::MouseButton button;
        bool press;
    };
    QVector<Click> clicks;
    QString text;
    QVector<QPoint> wheels;
    Qt::KeyboardModifiers lastModifiers;

protected:
    void mousePressEvent(QMouseEvent *e) override { clicks.append({ e->pos(), e->button(), true }); }
    void mouseReleaseEvent(QMouseEvent *e) override { clicks.append({ e->pos(), e->button(), false }); }
    void keyPressEvent(QKeyEvent *e) override
    {
        text += e->text();
        lastModifiers = e->modifiers();
    }
    void wheelEvent(QWheelEvent *e) override { wheels.append(e->angleDelta()); }
};

struct TargetHolder {
    Target window;
};

struct Room : TargetHolder, ScreenShareInputPair {
    Room() : ScreenShareInputPair(&window) { }
    void key(QEvent::Type type, int key)
    {
        QKeyEvent e(type, key, Qt::NoModifier);
        send(&e);
    }
    void type(int k)
    {
        key(QEvent::KeyPress, k);
        key(QEvent::KeyRelease, k);
    }
};

} // namespace

class TestXTestInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void clickLandsOnMappedPoint_data();
    void clickLandsOnMappedPoint();
    void shiftedCharactersType_data();
    void shiftedCharactersType();
    void viewerShiftStaysDown();
    void wheelDegreesBecomeClicks();
    void doubledPressIsRepaired();
    void keysyms_data();
    void keysyms();
    void wheelClicksKeepRemainder();

private:
    void showAndFocus(Target &window);
};

void TestXTestInput::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    // The press nudge of Windows 11 is not wanted in these counts.
    OperatingSystem::setVersionOverride("12");
}

void TestXTestInput::init()
{
    QCursor::setPos(QPoint(0, 0));
}

void TestXTestInput::showAndFocus(Target &window)
{
    window.setGeometry(60, 40, 400, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestXTestInput::clickLandsOnMappedPoint_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestXTestInput::clickLandsOnMappedPoint()
{
    QFETCH(int, button);
    Room room;
    showAndFocus(room.window);
    auto press = mouse(QEvent::MouseButtonPress, QPoint(30, 50), Qt::MouseButton(button));
    auto release = mouse(QEvent::MouseButtonRelease, QPoint(30, 50), Qt::MouseButton(button));
    room.send(&press);
    room.send(&release);
    room.deliver();
    QTRY_COMPARE(room.window.clicks.size(), 2);
    for (const Target::Click &c : room.window.clicks) {
        // Native pixels map back to the logical point within a pixel.
        QVERIFY2((c.pos - QPoint(30, 50)).manhattanLength() <= 1,
            qPrintable(QString("%1,%2").arg(c.pos.x()).arg(c.pos.y())));
        QCOMPARE(int(c.button), button);
    }
    QVERIFY(room.window.clicks[0].press);
    QVERIFY(!room.window.clicks[1].press);
}

void TestXTestInput::shiftedCharactersType_data()
{
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("exclamation") << QVector<int> { Qt::Key_Exclam } << "!";
    QTest::newRow("letter") << QVector<int> { Qt::Key_A } << "a";
    QTest::newRow("mixed") << QVector<int> { Qt::Key_H, Qt::Key_I, Qt::Key_Question, Qt::Key_1 } << "hi?1";
}

void TestXTestInput::shiftedCharactersType()
{
    QFETCH(QVector<int>, keys);
    QFETCH(QString, text);
    Room room;
    showAndFocus(room.window);
    for (int k : keys)
        room.type(k);
    room.deliver();
    QTRY_COMPARE(room.window.text, text);
    // The Shift added for a character does not stay down.
    QVERIFY(!(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier));
}

void TestXTestInput::viewerShiftStaysDown()
{
    Room room;
    showAndFocus(room.window);
    room.key(QEvent::KeyPress, Qt::Key_Shift);
    room.type(Qt::Key_A);
    room.type(Qt::Key_Exclam);
    room.deliver();
    QTRY_COMPARE(room.window.text, QString("A!"));
    QVERIFY(room.window.lastModifiers & Qt::ShiftModifier);
    QVERIFY(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    room.key(QEvent::KeyRelease, Qt::Key_Shift);
    room.type(Qt::Key_B);
    room.deliver();
    QTRY_COMPARE(room.window.text, QString("A!b"));
}

void TestXTestInput::wheelDegreesBecomeClicks()
{
    Room room;
    showAndFocus(room.window);
    auto w = wheel(QPoint(100, 100), QPoint(0, 360));
    room.send(&w);
    room.clock.advance(100);
    room.deliver();
    QTRY_COMPARE(room.window.wheels.size(), 3);
    for (const QPoint &delta : room.window.wheels)
        QVERIFY(delta.y() > 0);
}

void TestXTestInput::doubledPressIsRepaired()
{
    Room room;
    showAndFocus(room.window);
    auto press = mouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    auto release = mouse(QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton);
    room.send(&press);
    room.send(&press);
    room.send(&release);
    room.deliver();
    QTRY_COMPARE(room.window.clicks.size(), 4);
    QVector<bool> presses;
    for (const Target::Click &c : room.window.clicks)
        presses.append(c.press);
    QCOMPARE(presses, (QVector<bool> { true, false, true, false }));
}

void TestXTestInput::keysyms_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<uint>("keysym");
    QTest::newRow("A") << int(Qt::Key_A) << 0x61u;
    QTest::newRow("Z") << int(Qt::Key_Z) << 0x7au;
    QTest::newRow("!") << int(Qt::Key_Exclam) << 0x21u;
    QTest::newRow("7") << int(Qt::Key_7) << 0x37u;
    QTest::newRow("~") << int(Qt::Key_AsciiTilde) << 0x7eu;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0xffbeu;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0xffc9u;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0xff0du;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << 0xffe1u;
    QTest::newRow("F13 has none") << int(Qt::Key_F13) << 0u;
    QTest::newRow("Meta has none") << int(Qt::Key_Meta) << 0u;
}

void TestXTestInput::keysyms()
{
    QFETCH(int, key);
    QFETCH(uint, keysym);
    QCOMPARE(screenShareKeysym(key), keysym);
}

void TestXTestInput::wheelClicksKeepRemainder()
{
    int rest = 0;
    QCOMPARE(screenShareWheelClicks(rest, 45), 3);
    QCOMPARE(rest, 0);
    QCOMPARE(screenShareWheelClicks(rest, 10), 0);
    QCOMPARE(screenShareWheelClicks(rest, 10), 1);
    QCOMPARE(rest, 5);
    QCOMPARE(screenShareWheelClicks(rest, -20), -1);
    QCOMPARE(rest, 0);
    QCOMPARE(screenShareWheelClicks(rest, -14), 0);
    QCOMPARE(rest, -14);
}

QTEST_MAIN(TestXTestInput)
#include "tst_xtestinput.moc"
