/*
 * Drives a ChatTextEdit with synthesized key, mouse, input-method and context-menu events and
 * compares the resulting text, caret position, signals or menu rows with expected values. A new
 * editor and an empty clipboard precede each test function and each data row, so no state carries
 * over between them. The enter-key, quote and length-limit tests take their cases from tables
 * filled by the matching _data slots. The quote tests share one prepared document, and the menu
 * tests arm a polling timer before sending the event, because the pop-up has to be inspected and
 * closed while the event is still being handled.
 */
#include "chat/ChatTextEdit.h"

#include "basic/KivCustomMenu.h"

#include "ChatTestHelpers.h"
#include "KivMenuEx.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <QWindow>
#include <QtTest>

#include <functional>

// Qt Test stores table columns as metatypes, so addColumn and QFETCH need this declaration for the
// modifiers type.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// NoGetter leaves the editor's callback unset. The table carries these values as plain int, which
// needs no metatype declaration.
enum Getter { NoGetter, SendsOnEnter, BreaksOnEnter };

// A QTextDocument holds an inline image as this one character, so it takes up one position and
// shows up in the raw text.
const QChar kObject(QChar::ObjectReplacementCharacter);

// The document with the quote of a message and its companion in front of "abc".
void insertQuote(ChatTextEdit *edit)
{
    // The result has five characters: the image at 0, its companion "x" at 1, then "a", "b" and
    // "c" at 2 to 4. Caret positions in the tests count from this layout.
    QTextImageFormat quote;
    quote.setProperty(ChatTextEdit::KindProperty, ChatTextEdit::MessageQuoteObject);
    quote.setName(QStringLiteral("file:///quote.jpg"));
    quote.setWidth(30);
    quote.setHeight(20);
    QTextCursor cursor(edit->document());
    cursor.insertText(QString(kObject), quote);
    // The empty format keeps the quote's properties off the text; without it the cursor would go
    // on inserting with the image's format.
    cursor.insertText(QStringLiteral("xabc"), QTextCharFormat());
}

// Runs check on the first visible pop-up of type T once its window is exposed
// and painted (the menu records its rows while painting), then closes it.
// The caller holds the returned probe for as long as it may fire.
template <typename T>
std::unique_ptr<QTimer> inspectPopup(const std::function<void(T *)> &check, bool &seen)
{
    // A timer is used because it also fires inside an event loop that the menu runs while open.
    // The callback holds seen by reference, so that variable has to outlive the returned probe.
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(10);
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [timer, check, &seen] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            T *found = qobject_cast<T *>(top);
            // The menu may be a child inside another top-level widget, so both the widget itself
            // and its descendants are tried.
            if (!found)
                found = top->findChild<T *>();
            if (!found || !found->isVisible())
                continue;
            QWindow *window = found->window()->windowHandle();
            if (!window || !window->isExposed())
                continue;
            seen = true;
            // Stopping comes before the repaint and the check, so that events processed in either
            // cannot fire the timer again and run the check twice.
            timer->stop();
            found->repaint();
            check(found);
            // Hides the whole window, as found may be only a child of it and hiding that alone
            // would leave the pop-up open.
            found->window()->hide();
            return;
        }
    });
    poll->start();
    return poll;
}

} // namespace

class TestChatInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterKeys_data();
    void enterKeys();
    void quoteStaysWhole_data();
    void quoteStaysWhole();
    void caretSkipsTheQuote();
    void clickBesideTheQuote();
    void lengthLimit_data();
    void lengthLimit();
    void cutIsOneUndoStepWithThePaste();
    void typingIntoAFullDocument();
    void inputActived();
    void focusSignals();
    void inputMethodNeedsFocus();
    void contextMenu();
    void contextMenuInClassroom();
    void emptyContextMenuIsNotShown();

private:
    // Created by init and deleted by cleanup. It normally has no parent, so a test that gives it
    // one must take it back before that parent is destroyed.
    ChatTextEdit *m_edit = nullptr;
};

void TestChatInput::init()
{
    m_edit = new ChatTextEdit;
    m_edit->resize(400, 120);
    // The menu tests depend on this: text on the clipboard adds a paste row.
    QApplication::clipboard()->clear();
}

void TestChatInput::cleanup()
{
    delete m_edit;
    m_edit = nullptr;
}

void TestChatInput::enterKeys_data()
{
    QTest::addColumn<int>("getter");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("sends");
    // What a plain QTextEdit does with the key under these modifiers; no
    // modifiers at all with sends means nothing is inserted.
    QTest::addColumn<Qt::KeyboardModifiers>("baseModifiers");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    for (int getter : { NoGetter, SendsOnEnter, BreaksOnEnter }) {
        // A missing getter is expected to behave like one that returns true.
        const bool enterSends = getter != BreaksOnEnter;
        const QByteArray mode = getter == NoGetter ? "no getter" : enterSends ? "sends" : "breaks";
        for (int key : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
            const QByteArray name = mode + (key == Qt::Key_Return ? ", Return" : ", Enter");
            QTest::newRow(name + " alone") << getter << key << none << enterSends << none;
            QTest::newRow(name + " keypad") << getter << key << keypad << enterSends << none;
            // Ctrl swaps the mode. With "sends" the row expects no message and the result of
            // Shift+Enter in a plain editor; with "breaks" it expects one message, and the last
            // column goes unused.
            QTest::newRow(name + " ctrl") << getter << key << ctrl << !enterSends << shift;
            QTest::newRow(name + " ctrl keypad") << getter << key << ctrlKeypad << !enterSends << shift;
            // From here on the modifiers never send, whichever mode is set, and the plain editor
            // gets them unchanged.
            QTest::newRow(name + " shift") << getter << key << shift << false << shift;
            QTest::newRow(name + " ctrl shift") << getter << key << ctrlShift << false << ctrlShift;
            QTest::newRow(name + " alt") << getter << key << alt << false << alt;
        }
    }
}

void TestChatInput::enterKeys()
{
    QFETCH(int, getter);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, sends);
    QFETCH(Qt::KeyboardModifiers, baseModifiers);

    if (getter != NoGetter)
        m_edit->setUseEnterSendFlagGetter([getter] { return getter == SendsOnEnter; });
    m_edit->setPlainText(QStringLiteral("ab"));
    m_edit->moveCursor(QTextCursor::End);
    QSignalSpy send(m_edit, &ChatTextEdit::sendMessage);
    QTest::keyClick(m_edit, Qt::Key(key), modifiers);
    QCOMPARE(send.count(), sends ? 1 : 0);

    // When the key sends, this editor stays at "ab", so the comparison also shows that the key
    // added nothing and that the text was not cleared.
    QTextEdit reference;
    reference.setPlainText(QStringLiteral("ab"));
    reference.moveCursor(QTextCursor::End);
    if (!sends) {
        // Where the key went on, the result is the base editor's with the modifiers the table gives.
        QTest::keyClick(&reference, Qt::Key(key), baseModifiers);
    }
    // Raw text keeps line separators and paragraph separators distinct, whereas toPlainText turns
    // both into a newline and would hide a wrong kind of break.
    QCOMPARE(m_edit->document()->toRawText(), reference.document()->toRawText());
    QCOMPARE(m_edit->document()->blockCount(), reference.document()->blockCount());
}

void TestChatInput::quoteStaysWhole_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("remaining");
    const QString quoted = QString(kObject) + QStringLiteral("x");
    // Backspace at 1 or 2 touches either half of the pair and must remove both, leaving "abc". At
    // 3 it removes only "a".
    QTest::newRow("backspace at 1") << int(Qt::Key_Backspace) << 1 << false << "abc";
    QTest::newRow("backspace at 2") << int(Qt::Key_Backspace) << 2 << false << "abc";
    QTest::newRow("backspace at 3") << int(Qt::Key_Backspace) << 3 << false << quoted + "bc";
    QTest::newRow("backspace with a selection") << int(Qt::Key_Backspace) << 2 << true << quoted + "c";
    QTest::newRow("delete at 0") << int(Qt::Key_Delete) << 0 << false << "abc";
    // Delete between the two takes just the companion and leaves the image in place.
    QTest::newRow("delete at 1") << int(Qt::Key_Delete) << 1 << false << QString(kObject) + "abc";
    QTest::newRow("delete with a selection") << int(Qt::Key_Delete) << 2 << true << quoted + "c";
}

void TestChatInput::quoteStaysWhole()
{
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(bool, select);
    QFETCH(QString, remaining);
    insertQuote(m_edit);
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    // The anchor stays at position, so position 2 selects 2 to 4, which is "ab", and the key must
    // remove only that.
    if (select)
        cursor.setPosition(position + 2, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    QTest::keyClick(m_edit, Qt::Key(key));
    QCOMPARE(m_edit->document()->toRawText(), remaining);
}

void TestChatInput::caretSkipsTheQuote()
{
    insertQuote(m_edit);
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(0);
    m_edit->setTextCursor(cursor);
    QTest::keyClick(m_edit, Qt::Key_Right);
    // Position 1, between the image and its companion, is never a resting place: the caret goes 0,
    // 2, 3 and then back 2, 0.
    QCOMPARE(m_edit->textCursor().position(), 2);
    QTest::keyClick(m_edit, Qt::Key_Right);
    QCOMPARE(m_edit->textCursor().position(), 3);
    QTest::keyClick(m_edit, Qt::Key_Left);
    QTest::keyClick(m_edit, Qt::Key_Left);
    QCOMPARE(m_edit->textCursor().position(), 0);

    // Without a quote the keys are the base editor's.
    cursor.select(QTextCursor::Document);
    // Replaces the selected document with the same "x" but no image, so the skip must depend on
    // the quote and not on the letter.
    cursor.insertText(QStringLiteral("xabc"), QTextCharFormat());
    cursor.setPosition(0);
    m_edit->setTextCursor(cursor);
    QTest::keyClick(m_edit, Qt::Key_Right);
    QCOMPARE(m_edit->textCursor().position(), 1);
}

void TestChatInput::clickBesideTheQuote()
{
    insertQuote(m_edit);
    // The click needs a laid-out, exposed widget, since its coordinates come from the caret
    // rectangle.
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    QSignalSpy actived(m_edit, &ChatTextEdit::inputActived);
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(1);
    const QRect between = m_edit->cursorRect(cursor);
    // cursorRect is in viewport coordinates, so the click goes to the viewport. One pixel right of
    // position 1 would put a plain caret at 1; the editor must move it on to 2.
    QTest::mouseClick(m_edit->viewport(), Qt::LeftButton, Qt::NoModifier, between.center() + QPoint(1, 0));
    QCOMPARE(m_edit->textCursor().position(), 2);
    QVERIFY(actived.count() >= 1);
}

void TestChatInput::lengthLimit_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("result");

    const QString a2000(2000, QLatin1Char('a'));
    const QString b100(100, QLatin1Char('b'));
    // This character takes two UTF-16 units, the unit in which QString and the limit count.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The rows work with a limit of 2048: 2000 existing characters leave room for 48 of the 100
    // pasted.
    QTest::newRow("paste at the end") << a2000 << 2000 << b100 << a2000 + QString(48, QLatin1Char('b'));
    QTest::newRow("exactly full") << a2000 << 2000 << QString(48, QLatin1Char('b'))
                                  << a2000 + QString(48, QLatin1Char('b'));
    // The excess is taken from the new text, not from the end of the document, so all 2000 old
    // characters survive.
    QTest::newRow("before the old text") << a2000 << 0 << b100 << QString(48, QLatin1Char('b')) + a2000;
    QTest::newRow("in the middle") << a2000 << 1000 << b100
                                   << QString(1000, QLatin1Char('a')) + QString(48, QLatin1Char('b'))
            + QString(1000, QLatin1Char('a'));
    // 2046 plus "b" makes 2047, leaving one unit. Half a pair must not remain, so the result stops
    // at 2047.
    QTest::newRow("pair split by the cut") << QString(2046, QLatin1Char('a')) << 2046 << QStringLiteral("b") + smile
                                           << QString(2046, QLatin1Char('a')) + QStringLiteral("b");
    // Three pairs would reach 2050; two end exactly at 2048 and are kept whole.
    QTest::newRow("pair ending at the cut") << QString(2044, QLatin1Char('a')) << 2044 << smile + smile + smile
                                            << QString(2044, QLatin1Char('a')) + smile + smile;
}

void TestChatInput::lengthLimit()
{
    QFETCH(QString, existing);
    QFETCH(int, at);
    QFETCH(QString, inserted);
    QFETCH(QString, result);
    m_edit->setPlainText(existing);
    QCOMPARE(m_edit->document()->toPlainText(), existing);
    // The user's cursor stays at the end while the text goes in elsewhere.
    m_edit->moveCursor(QTextCursor::End);
    QMimeData mime;
    mime.setText(inserted);
    if (at == existing.size()) {
        m_edit->insertFromMimeData(&mime);
    } else {
        // A separate cursor edits the document directly, so the limit must also hold for changes
        // that do not pass through the paste handler.
        QTextCursor cursor(m_edit->document());
        cursor.setPosition(at);
        cursor.insertText(inserted);
    }
    QCOMPARE(m_edit->document()->toPlainText(), result);
}

void TestChatInput::cutIsOneUndoStepWithThePaste()
{
    m_edit->setPlainText(QString(2040, QLatin1Char('a')));
    m_edit->document()->clearUndoRedoStacks();
    m_edit->moveCursor(QTextCursor::End);
    QMimeData mime;
    mime.setText(QString(20, QLatin1Char('b')));
    m_edit->insertFromMimeData(&mime);
    // characterCount includes the final paragraph separator, hence the minus one. Of the 20
    // characters pasted after 2040, only 8 fit.
    QCOMPARE(m_edit->document()->characterCount() - 1, ChatTextEdit::kMaxLength);
    // A single undo must remove the paste together with its trimming; were the cut a step of its
    // own, this would bring back the trimmed characters instead.
    m_edit->undo();
    QCOMPARE(m_edit->document()->toPlainText(), QString(2040, QLatin1Char('a')));
}

void TestChatInput::typingIntoAFullDocument()
{
    const QString full(ChatTextEdit::kMaxLength, QLatin1Char('a'));
    m_edit->setPlainText(full);
    m_edit->moveCursor(QTextCursor::Start);
    QTest::keyClicks(m_edit, QStringLiteral("xy"));
    QCOMPARE(m_edit->document()->toPlainText(), full);
    // The rejected keys must leave nothing on the undo stack that would change the text.
    m_edit->undo();
    QCOMPARE(m_edit->document()->toPlainText(), full);
}

void TestChatInput::inputActived()
{
    QSignalSpy actived(m_edit, &ChatTextEdit::inputActived);
    QTest::keyClicks(m_edit, QStringLiteral("ab"));
    QCOMPARE(actived.count(), 2);

    actived.clear();
    m_edit->moveCursor(QTextCursor::Start);
    // Moving the caret from code and editing through a separate cursor are not user input, so
    // neither may emit the signal.
    QTextCursor end(m_edit->document());
    end.movePosition(QTextCursor::End);
    end.deletePreviousChar();
    QCOMPARE(actived.count(), 0);
}

void TestChatInput::focusSignals()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    // Reparenting comes before show, because a child added to a visible window stays hidden until
    // shown itself.
    m_edit->setParent(&window);
    m_edit->move(0, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts elsewhere and the spy is attached afterwards, so it records exactly one gain
    // and one loss.
    other->setFocus();
    QSignalSpy focus(m_edit, &ChatTextEdit::focusChanged);
    m_edit->setFocus();
    other->setFocus();
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(0).at(0).toBool(), true);
    QCOMPARE(focus.at(1).at(0).toBool(), false);
    // Detached before the local window is destroyed, as that would delete its children and cleanup
    // would then delete the editor again.
    m_edit->setParent(nullptr);
}

void TestChatInput::inputMethodNeedsFocus()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    m_edit->setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();

    QInputMethodEvent away;
    away.setCommitString(QStringLiteral("\u4e2d"));
    // sendEvent delivers straight to the editor whatever has focus, so it is the editor itself
    // that must drop the committed text.
    QApplication::sendEvent(m_edit, &away);
    QCOMPARE(m_edit->toPlainText(), QString());

    m_edit->setFocus();
    QInputMethodEvent here;
    here.setCommitString(QStringLiteral("\u4e2d"));
    QApplication::sendEvent(m_edit, &here);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("\u4e2d"));
    m_edit->setParent(nullptr);
}

void TestChatInput::contextMenu()
{
    m_edit->setPlainText(QStringLiteral("abc"));
    m_edit->selectAll();
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    const QPoint pos(30, 20);
    bool seen = false;
    QStringList texts;
    QPoint menuAt;
    const auto probe = inspectPopup<KivCustomMenu>(
        [&](KivCustomMenu *menu) {
            for (const KivCustomMenu::MenuItemUIInfo &info : menu->getMenuItemUIInfo())
                texts.append(info.text);
            menuAt = menu->mapToGlobal(QPoint(0, 0));
        },
        seen);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_edit->mapToGlobal(pos));
    QApplication::sendEvent(m_edit->viewport(), &event);
    // Checked with no wait after sendEvent, so the handler has to keep running events until the
    // probe has closed the menu.
    QVERIFY(seen);
    QCOMPARE(texts, (QStringList { "ID_Cut", "ID_Copy", "ID_Delete" }));
    QCOMPARE(menuAt, m_edit->mapToGlobal(pos));

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Reset so that a second menu has to appear. The first probe has stopped its timer and cannot
    // set this again.
    seen = false;
    texts.clear();
    const auto pasteProbe = inspectPopup<KivCustomMenu>(
        [&](KivCustomMenu *menu) {
            for (const KivCustomMenu::MenuItemUIInfo &info : menu->getMenuItemUIInfo())
                texts.append(info.text);
        },
        seen);
    QApplication::sendEvent(m_edit->viewport(), &event);
    QVERIFY(seen);
    QCOMPARE(texts, (QStringList { "ID_Cut", "ID_Copy", "ID_Paste", "ID_Delete" }));
}

void TestChatInput::contextMenuInClassroom()
{
    m_edit->setIsInClassRoom(true);
    m_edit->setPlainText(QStringLiteral("abc"));
    m_edit->selectAll();
    bool seen = false;
    QStringList texts;
    const auto probe = inspectPopup<KivMenuEx>(
        [&](KivMenuEx *menu) {
            // A failure here returns only from the callback, so the pop-up is still hidden and the
            // test goes on.
            QVERIFY(menu->isDark());
            for (QAction *action : menu->actions())
                texts.append(action->text());
        },
        seen);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_edit->viewport(), &event);
    QVERIFY(seen);
    QCOMPARE(texts, (QStringList { "ID_Cut", "ID_Copy", "ID_Delete" }));
}

void TestChatInput::emptyContextMenuIsNotShown()
{
    bool seen = false;
    const auto probe = inspectPopup<KivCustomMenu>([](KivCustomMenu *) {}, seen);
    // With no text, no selection and an empty clipboard there is nothing to offer.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_edit->viewport(), &event);
    // Gives the 10 ms probe several polls, to catch a menu that opens without blocking the
    // handler.
    QTest::qWait(100);
    QVERIFY(!seen);
}

// Supplies main with a QApplication, which widgets need. The moc include that follows is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestChatInput)
#include "tst_chatinput.moc"
