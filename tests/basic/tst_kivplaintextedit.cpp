#include "MenuTestSupport.h"

#include "basic/KivCustomMenu.h"
#include "basic/KivPlainTextEdit.h"
#include "basic/KivPlainTextLabel.h"
#include "basic/PopEditWidget.h"

#include <MessageCapture.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

void pasteAt(QTextEdit *edit, int position, const QString &text)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
}

// The entries of the menu a right-click opens (empty when none opens); the menu is closed again.
QStringList contextMenuEntries(QTextEdit *edit)
{
    QStringList entries;
    MenuTest::duringExec(
        [&] {
            QWidget *holder = QApplication::activePopupWidget();
            if (!holder)
                return;
            auto *menu = holder->findChild<KivCustomMenu *>();
            QVERIFY(menu);
            menu->grab();
            const auto infos = menu->getMenuItemUIInfo();
            for (const auto &info : infos)
                entries.append(info.text);
            holder->close();
        },
        [&] {
            const QPoint pos(10, 10);
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, edit->viewport()->mapToGlobal(pos));
            QApplication::sendEvent(edit->viewport(), &event);
        });
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return entries;
}

} // namespace

class TestKivPlainTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void maxLength_data();
    void maxLength();
    void loweringLimitWaitsForNextChange();
    void noEnterInputRefusesLineBreaks();
    void noEnterInputJoinsPastedLines_data();
    void noEnterInputJoinsPastedLines();
    void readOnlyScrollBarFollowsPointer();
    void contextMenuEntriesAndOrder();
    void contextMenuShowsNothingWhenNothingSurvives();
    void contextMenuEntryActsAndMenusAreDeleted();
    void labelFixesHeightToItsText();
    void labelElidesToOneLine();
    void popEditAppendsAndSwitchesRows();
    void popEditOkAndLimits();
};

void TestKivPlainTextEdit::maxLength_data()
{
    QTest::addColumn<QString>("initial"); // set before the limit
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("change"); // "paste", "type", "setText" or "setPlainText"
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");

    const QString eight = QStringLiteral("abcdefgh");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QTest::newRow("paste at end") << eight << 10 << "paste" << 8 << "123456"
                                  << "abcdefgh12" << 10;
    QTest::newRow("paste in middle") << eight << 10 << "paste" << 4 << "123456"
                                     << "abcd12efgh" << 6;
    QTest::newRow("paste within limit") << eight << 10 << "paste" << 4 << "12"
                                        << "abcd12efgh" << 6;
    QTest::newRow("program setText") << QString() << 10 << "setText" << 0 << "abcdefghijklmnop"
                                     << "abcdefghij" << 0;
    QTest::newRow("program setPlainText") << QString() << 10 << "setPlainText" << 0 << "abcdefghijklmnop"
                                          << "abcdefghij" << 0;
    QTest::newRow("lowered, typed at end") << eight << 5 << "type" << 8 << "x"
                                           << "abcde" << 5;
    QTest::newRow("lowered, typed near start") << eight << 5 << "type" << 1 << "x"
                                               << "axbcd" << 0;
    QTest::newRow("no limit") << eight << -1 << "paste" << 8 << "123456"
                              << "abcdefgh123456" << 14;
    QTest::newRow("zero, typed") << eight << 0 << "type" << 8 << "x"
                                 << "" << 0;
    QTest::newRow("zero, set") << QString() << 0 << "setPlainText" << 0 << "abc"
                               << "" << 0;
    QTest::newRow("emoji past the limit is dropped whole")
        << eight << 10 << "paste" << 8 << QStringLiteral("1") + emoji << "abcdefgh1" << 9;
    QTest::newRow("emoji within the limit is kept whole")
        << eight << 10 << "paste" << 8 << emoji + QStringLiteral("1") << eight + emoji << 10;
    QTest::newRow("emoji at the head's end is dropped whole")
        << QString() << 5 << "setPlainText" << 0 << QStringLiteral("abcd") + emoji << "abcd" << 0;
    // Cut text goes back as plain text, never read as markup.
    QTest::newRow("markup stays text") << QString() << 10 << "setPlainText" << 0 << "<b>bold</b> and more"
                                       << "<b>bold</b" << 0;
}

void TestKivPlainTextEdit::maxLength()
{
    QFETCH(QString, initial);
    QFETCH(int, limit);
    QFETCH(QString, change);
    QFETCH(int, position);
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(int, cursor);

    MessageCapture capture;
    KivPlainTextEdit edit(true);
    edit.setPlainText(initial);
    edit.setMaxLength(limit);
    if (change == QLatin1String("paste")) {
        pasteAt(&edit, position, input);
    } else if (change == QLatin1String("type")) {
        QTextCursor c = edit.textCursor();
        c.setPosition(position);
        edit.setTextCursor(c);
        QTest::keyClicks(&edit, input);
    } else if (change == QLatin1String("setText")) {
        edit.setText(input);
    } else {
        edit.setPlainText(input);
    }
    QCOMPARE(edit.toPlainText(), text);
    QCOMPARE(edit.textCursor().position(), cursor);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestKivPlainTextEdit::loweringLimitWaitsForNextChange()
{
    KivPlainTextEdit edit(true);
    edit.setPlainText(QStringLiteral("abcdefgh"));
    edit.setMaxLength(3);
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcdefgh"));
}

void TestKivPlainTextEdit::noEnterInputRefusesLineBreaks()
{
    KeyRecorder parent;
    auto *edit = new KivPlainTextEdit(true, &parent);
    edit->setPlainText(QStringLiteral("ab"));
    edit->moveCursor(QTextCursor::End);
    edit->setNoEnterInput(true);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(edit->toPlainText(), QStringLiteral("ab"));
    QCOMPARE(parent.keys, (QList<int> { Qt::Key_Return, Qt::Key_Enter }));
    QTest::keyClick(edit, Qt::Key_C);
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc"));

    edit->setNoEnterInput(false);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc\n"));
    QCOMPARE(parent.keys.size(), 2);
}

void TestKivPlainTextEdit::noEnterInputJoinsPastedLines_data()
{
    QTest::addColumn<bool>("noEnter");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF joined") << true << "a\r\nb"
                                  << "ab";
    QTest::newRow("every break removed") << true << "a\nb\rc\n"
                                         << "abc";
    QTest::newRow("no break, unchanged") << true << "a b"
                                         << "a b";
    QTest::newRow("breaks allowed") << false << "a\nb"
                                    << "a\nb";
}

void TestKivPlainTextEdit::noEnterInputJoinsPastedLines()
{
    QFETCH(bool, noEnter);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    KivPlainTextEdit edit(true);
    edit.setNoEnterInput(noEnter);
    pasteAt(&edit, 0, pasted);
    QCOMPARE(edit.toPlainText(), text);
}

void TestKivPlainTextEdit::readOnlyScrollBarFollowsPointer()
{
    KivPlainTextEdit readOnly;
    QVERIFY(readOnly.isReadOnly());
    QVERIFY(!readOnly.acceptRichText());
    QCOMPARE(readOnly.frameShape(), QFrame::NoFrame);
    QCOMPARE(readOnly.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(readOnly.verticalScrollBar()->isHidden());
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&readOnly, &enter);
    QVERIFY(!readOnly.verticalScrollBar()->isHidden());
    QApplication::sendEvent(&readOnly, &leave);
    QVERIFY(readOnly.verticalScrollBar()->isHidden());

    KivPlainTextEdit editable(true);
    QVERIFY(!editable.isReadOnly());
    QVERIFY(editable.frameShape() != QFrame::NoFrame);
    const bool hidden = editable.verticalScrollBar()->isHidden();
    QApplication::sendEvent(&editable, &leave);
    QCOMPARE(editable.verticalScrollBar()->isHidden(), hidden);
}

void TestKivPlainTextEdit::contextMenuEntriesAndOrder()
{
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    QCoreApplication::installTranslator(&catalogue);
    KivPlainTextEdit edit(true);
    edit.resize(200, 80);
    edit.setPlainText(QStringLiteral("hello world"));
    edit.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    const QStringList entries = contextMenuEntries(&edit);
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(entries, (QStringList { "ID_Cut", "Copy (A)", "Paste (A)", "ID_Delete" }));
}

void TestKivPlainTextEdit::contextMenuShowsNothingWhenNothingSurvives()
{
    KivPlainTextEdit edit;
    QCOMPARE(contextMenuEntries(&edit), QStringList());
    QVERIFY(edit.findChildren<QMenu *>().isEmpty());

    // Without a selection an editable edit still offers paste.
    KivPlainTextEdit editable(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    QCOMPARE(contextMenuEntries(&editable), QStringList { "ID_Paste" });
}

void TestKivPlainTextEdit::contextMenuEntryActsAndMenusAreDeleted()
{
    KivPlainTextEdit edit(true);
    edit.resize(200, 80);
    edit.setPlainText(QStringLiteral("hello"));
    edit.selectAll();
    QGuiApplication::clipboard()->clear();
    QPointer<KivCustomMenu> shown;
    MenuTest::duringExec(
        [&] {
            QWidget *holder = QApplication::activePopupWidget();
            QVERIFY(holder);
            shown = holder->findChild<KivCustomMenu *>();
            QVERIFY(shown);
            // The frame's margin is taken off, so the menu's own corner is at the click.
            QCOMPARE(shown->mapToGlobal(QPoint(0, 0)), edit.viewport()->mapToGlobal(QPoint(10, 10)));
            shown->grab();
            const auto rows = shown->getMenuItemUIInfo();
            const auto copy = std::find_if(
                rows.begin(), rows.end(), [](const auto &row) { return row.text == QLatin1String("ID_Copy"); });
            QVERIFY(copy != rows.end());
            QTest::mouseClick(shown, Qt::LeftButton, {}, shown->mapFromGlobal(copy->rect.center()));
        },
        [&] {
            const QPoint pos(10, 10);
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, edit.viewport()->mapToGlobal(pos));
            QApplication::sendEvent(edit.viewport(), &event);
        });
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown);
    QVERIFY(edit.findChildren<QMenu *>().isEmpty());
}

void TestKivPlainTextEdit::labelFixesHeightToItsText()
{
    QWidget parent;
    auto *empty = new KivPlainTextLabel(&parent);
    auto *one = new KivPlainTextLabel(&parent);
    auto *two = new KivPlainTextLabel(&parent);
    for (KivPlainTextLabel *label : { empty, one, two }) {
        label->resize(200, 100);
        label->hide();
    }
    QVERIFY(!empty->isEnabled());
    QCOMPARE(empty->frameShape(), QFrame::NoFrame);
    empty->setPlainText(QString());
    one->setPlainText(QStringLiteral("x"));
    two->setPlainText(QStringLiteral("x\ny"));
    QCOMPARE(empty->toPlainText(), QStringLiteral(" "));
    QVERIFY(!empty->isHidden());
    QVERIFY(empty->height() > 0);
    QCOMPARE(empty->minimumHeight(), empty->maximumHeight());
    QCOMPARE(empty->height(), one->height());
    QVERIFY(two->height() > one->height());
}

void TestKivPlainTextEdit::labelElidesToOneLine()
{
    QWidget parent;
    auto *label = new KivPlainTextLabel(&parent);
    auto *reference = new KivPlainTextLabel(&parent);
    label->resize(60, 100);
    reference->resize(60, 100);
    reference->setPlainText(QStringLiteral("x"));
    label->setPlainText(QStringLiteral("  a   long\n text that cannot fit in sixty pixels  "), Qt::ElideRight);
    const QString shown = label->toPlainText();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("a long")) || shown.startsWith(QStringLiteral("a ")));
    QCOMPARE(label->height(), reference->height());

    label->setPlainText(QStringLiteral("   "), Qt::ElideRight);
    QCOMPARE(label->toPlainText(), QStringLiteral(" "));
}

void TestKivPlainTextEdit::popEditAppendsAndSwitchesRows()
{
    PopEditWidget pop(QStringLiteral("first"));
    auto *stack = pop.findChild<QStackedWidget *>();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->height(), 51);
    QCOMPARE(qobject_cast<QLabel *>(stack->widget(2))->text(), QStringLiteral("ID_OnlyTeacherCanEdit"));
    auto *editor = pop.findChild<KivPlainTextEdit *>();
    QVERIFY(editor && !editor->isReadOnly());
    QCOMPARE(editor->contextMenuPolicy(), Qt::NoContextMenu);

    pop.setText(QStringLiteral(" second"));
    QCOMPARE(pop.text(), QStringLiteral("first second"));

    pop.setReadOnly(false);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(stack->maximumHeight(), 51);
    pop.setReadOnly(true);
    QVERIFY(editor->isReadOnly());
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->maximumHeight(), 20);
}

void TestKivPlainTextEdit::popEditOkAndLimits()
{
    PopEditWidget pop;
    pop.setReadOnly(false);
    QSignalSpy ok(&pop, &PopEditWidget::ok);
    auto *button = pop.findChild<QPushButton *>();
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("ID_ok"));
    QCOMPARE(button->size(), QSize(86, 28));
    pop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pop));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(ok.count(), 1);

    pop.setMaxLength(4);
    pop.setNoEnterInput(true);
    pop.setText(QStringLiteral("abcdef"));
    QCOMPARE(pop.text(), QStringLiteral("abcd"));
    auto *editor = pop.findChild<KivPlainTextEdit *>();
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(pop.text(), QStringLiteral("abcd"));
}

QTEST_MAIN(TestKivPlainTextEdit)
#include "tst_kivplaintextedit.moc"
