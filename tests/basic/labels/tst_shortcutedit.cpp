/*
 * Feeds key presses to a shortcut edit and checks that it turns them into a single key
 * combination, readable both as native text and through keySequence(). init() builds a fresh edit
 * in an active window and gives it focus, because Tab handling and application shortcuts depend on
 * both. Most tests first record Ctrl+K and then check whether a further key replaces, clears or
 * leaves it. cleanup() destroys the window before looking at the captured messages, so those from
 * destruction count as well.
 */
#include "basic/labels/ShortcutEdit.h"

#include "MessageCapture.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

class TestShortcutEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordsCombination_data();
    void recordsCombination();
    void modifierAloneChangesNothing();
    void backspaceClears_data();
    void backspaceClears();
    void tabIsRecorded();
    void applicationShortcutDoesNotFire();
    void setKeySequenceKeepsFirstChord();
    void textFollowsKey();
    void unknownKeyIsIgnored();
    void constructorsSetUp();

private:
    QScopedPointer<MessageCapture> m_capture;
    QScopedPointer<QWidget> m_window;
    // Owned by m_window, so it is valid only from init() until cleanup() resets the window.
    ShortcutEdit *m_edit = nullptr;
};

void TestShortcutEdit::init()
{
    m_capture.reset(new MessageCapture);
    m_window.reset(new QWidget);
    m_window->resize(200, 40);
    m_edit = new ShortcutEdit(m_window.data());
    m_edit->setGeometry(10, 10, 150, 24);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    m_edit->setFocus();
    QVERIFY(m_edit->hasFocus());
}

void TestShortcutEdit::cleanup()
{
    m_window.reset();
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestShortcutEdit::recordsCombination_data()
{
    // The first three columns describe the key event, with text being what the key would type;
    // expected is the combination that must be recorded from it.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("ctrl shift a") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier) << "\x01"
                                  << int(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    // A letter has the same key code with or without Shift, so Shift has to be kept to tell the
    // two apart.
    QTest::newRow("shift a keeps shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A"
                                         << int(Qt::SHIFT | Qt::Key_A);
    // Here Shift was already spent on producing the "@" key code, so it is dropped and only Key_At
    // is recorded.
    QTest::newRow("shift 2 types a symbol") << int(Qt::Key_At) << int(Qt::ShiftModifier) << "@" << int(Qt::Key_At);
    // A function key types nothing, so Shift is a true part of the combination and stays.
    QTest::newRow("shift f5 keeps shift")
        << int(Qt::Key_F5) << int(Qt::ShiftModifier) << "" << int(Qt::SHIFT | Qt::Key_F5);
    QTest::newRow("alt meta x") << int(Qt::Key_X) << int(Qt::AltModifier | Qt::MetaModifier) << "x"
                                << int(Qt::ALT | Qt::META | Qt::Key_X);
}

void TestShortcutEdit::recordsCombination()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, expected);
    // The event is built by hand so that the row's own text reaches the edit; QTest::keyClick()
    // would work out a text from the key.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QVERIFY(QCoreApplication::sendEvent(m_edit, &press));
    QCOMPARE(m_edit->keySequence(), QKeySequence(expected));
    QCOMPARE(m_edit->text(), QKeySequence(expected).toString(QKeySequence::NativeText));
}

void TestShortcutEdit::modifierAloneChangesNothing()
{
    // Records something first, so a modifier press that wiped or replaced it would be noticed.
    QTest::keyClick(m_edit, Qt::Key_K, Qt::ControlModifier);
    const QString shown = m_edit->text();
    for (Qt::Key key : { Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta })
        QTest::keyClick(m_edit, key, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(m_edit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

void TestShortcutEdit::backspaceClears_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    // Backspace clears even with Ctrl held, so that combination cannot be recorded as a shortcut.
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
}

void TestShortcutEdit::backspaceClears()
{
    QFETCH(int, modifiers);
    QTest::keyClick(m_edit, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Backspace, Qt::KeyboardModifiers(modifiers));
    QVERIFY(m_edit->text().isEmpty());
    QVERIFY(m_edit->keySequence().isEmpty());
}

void TestShortcutEdit::tabIsRecorded()
{
    // Gives Tab somewhere to go. With no other field in the window, focus would stay put even if
    // the edit did not catch the key.
    auto *other = new QLineEdit(m_window.data());
    other->setGeometry(10, 40, 100, 24);
    other->show();
    QTest::keyClick(m_edit, Qt::Key_Tab);
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->keySequence(), QKeySequence(Qt::Key_Tab));
}

void TestShortcutEdit::applicationShortcutDoesNotFire()
{
    auto *action = new QAction(m_window.data());
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The action must belong to a widget for its shortcut to be active at all; otherwise the zero
    // count below would prove nothing.
    m_window->addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(m_edit, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(m_edit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_K));

    // Elsewhere the shortcut works: the test drives real shortcut handling.
    auto *other = new QLineEdit(m_window.data());
    other->show();
    other->setFocus();
    QTest::keyClick(other, Qt::Key_K, Qt::ControlModifier);
    // The spy was not cleared, so a total of 1 means this press fired the action and the earlier
    // one did not.
    QCOMPARE(triggered.count(), 1);
}

void TestShortcutEdit::setKeySequenceKeepsFirstChord()
{
    const QKeySequence twoChords(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C);
    m_edit->setKeySequence(twoChords);
    // Both chords stay visible in the text, but keySequence() returns just the first, so the two
    // can differ after setKeySequence().
    QCOMPARE(m_edit->text(), twoChords.toString(QKeySequence::NativeText));
    QCOMPARE(m_edit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

void TestShortcutEdit::textFollowsKey()
{
    // Text set from outside is read back as a key, provided it is in the native format that the
    // edit itself writes.
    m_edit->setText(QKeySequence(Qt::ALT | Qt::Key_F4).toString(QKeySequence::NativeText));
    QCOMPARE(m_edit->keySequence(), QKeySequence(Qt::ALT | Qt::Key_F4));
    m_edit->setText(QStringLiteral("not a shortcut at all"));
    // What unreadable text turns into is left open: an empty sequence or a single chord both pass,
    // but never several chords.
    QVERIFY(m_edit->keySequence().isEmpty() || m_edit->keySequence().count() == 1);
    m_edit->clear();
    QVERIFY(m_edit->keySequence().isEmpty());
}

void TestShortcutEdit::unknownKeyIsIgnored()
{
    QTest::keyClick(m_edit, Qt::Key_K, Qt::ControlModifier);
    // The event carries a printable character but no usable key code, so there is nothing to
    // record and the earlier Ctrl+K must remain.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00e9"));
    QCoreApplication::sendEvent(m_edit, &press);
    QCOMPARE(m_edit->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

void TestShortcutEdit::constructorsSetUp()
{
    ShortcutEdit plain;
    QVERIFY(!plain.testAttribute(Qt::WA_MacShowFocusRect));
    QCOMPARE(plain.contextMenuPolicy(), Qt::NoContextMenu);
    // Unlike the default constructor, the one taking a text leaves the context menu policy at Qt's
    // default.
    ShortcutEdit preset(QStringLiteral("Ctrl+P"), nullptr);
    QCOMPARE(preset.contextMenuPolicy(), Qt::DefaultContextMenu);
    // A preset text is the recorded shortcut from the start.
    QCOMPARE(preset.keySequence(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

QTEST_MAIN(TestShortcutEdit)
#include "tst_shortcutedit.moc"
