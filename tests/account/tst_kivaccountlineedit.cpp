/*
 * Drives the account line edit with simulated keys and clicks, and checks the list model behind it
 * on its own. Stage puts one edit, filled with accounts, into a shown window; the tests then read
 * back the text, the selected tail, the pop-up's rows and the completion strings. Two lists have
 * to stay in step: the model rows, which may repeat an account, and the completion strings, where
 * addItem keeps a repeated one once. init() and cleanup() bracket a test with a message capture,
 * so an unexpected Qt message fails the test it came from.
 */
#include "account/KivAccountLineEdit.h"
#include "account/KivAccountModel.h"

#include "KivLoginWidgetBase.h"
#include "MessageCapture.h"

#include <QListView>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The edit is a child of window and is deleted with it. Accounts go in one at a time through
// addItem; the test of addItems therefore starts from an empty Stage.
struct Stage {
    QWidget window;
    KivAccountLineEdit *edit = nullptr;

    explicit Stage(const QStringList &accounts)
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new KivAccountLineEdit(&window);
        for (const QString &account : accounts)
            edit->addItem(account);
        layout->addWidget(edit);
        window.resize(300, 80);
        window.show();
        edit->setFocus();
    }

    // Counts the rows of the pop-up's own model: the full number before typing, the filtered one
    // after it.
    int shownRows() const { return edit->popup()->model()->rowCount(); }
};

} // namespace

class TestKivAccountLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_capture = std::make_unique<MessageCapture>(); }
    void cleanup();

    void modelResetsOnEveryChange();
    void modelIgnoresRowsOutside_data();
    void modelIgnoresRowsOutside();
    void typingCompletesWithTheTailSelected();
    void keysRightAfterACompletionAreKept();
    void backspaceRemovesTailAndOneCharacter();
    void backspaceOnFullSelectionEmpties();
    void duplicateAddItemGivesOneCompletion();
    void addItemsKeepsDuplicates();
    void popupSizeFollowsMatches_data();
    void popupSizeFollowsMatches();
    void clickOnFilteredRowEmitsModelRow();
    void removedAccountNoLongerCompletes();
    void removedDuplicateStillCompletes();
    void delegateAndFlagReachThePopup();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestKivAccountLineEdit::cleanup()
{
    // The problems are copied out before the capture is dropped, and the check comes last, because
    // a failing QVERIFY2 leaves the function at once.
    QStringList problems = m_capture->problems();
    m_capture.reset();
    // The offscreen platform cannot raise or size-hint the pop-up window.
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestKivAccountLineEdit::modelResetsOnEveryChange()
{
    KivAccountModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.append(QStringLiteral("a"));
    model.append(QStringList { QStringLiteral("b"), QStringLiteral("c") });
    model.removeItem(0);
    QCOMPARE(model.items(), (QStringList { QStringLiteral("b"), QStringLiteral("c") }));
    model.removeAll();
    // One append, one list append that counts once for its two rows, one removal and one removeAll
    // make 4. A view learns of new rows through the reset alone.
    QCOMPARE(resets.count(), 4);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestKivAccountLineEdit::modelIgnoresRowsOutside_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("negative") << -1;
    QTest::newRow("past the end") << 2;
}

void TestKivAccountLineEdit::modelIgnoresRowsOutside()
{
    QFETCH(int, row);
    KivAccountModel model;
    model.append(QStringList { QStringLiteral("a"), QStringLiteral("b") });
    // The spy starts after the append, whose own reset would otherwise be counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.removeItem(row);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("b"));
    QVERIFY(!model.data(model.index(1, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void TestKivAccountLineEdit::typingCompletesWithTheTailSelected()
{
    Stage stage({ QStringLiteral("anna1"), QStringLiteral("anna2"), QStringLiteral("bob") });
    QTest::keyClicks(stage.edit, QStringLiteral("ann"));
    QCOMPARE(stage.edit->text(), QStringLiteral("anna1"));
    // "ann" matches anna1 first. The added "a1" is selected with the cursor before it, at 3, so
    // the next key replaces the guess.
    QCOMPARE(stage.edit->selectedText(), QStringLiteral("a1"));
    QCOMPARE(stage.edit->cursorPosition(), 3);
    // The pop-up keeps the filter of what was typed.
    QCOMPARE(stage.shownRows(), 2);
    QCOMPARE(stage.edit->popup()->height(), 2 * KivAccountLineEdit::kRowHeight);
}

void TestKivAccountLineEdit::keysRightAfterACompletionAreKept()
{
    Stage stage({ QStringLiteral("anna1"), QStringLiteral("anna2") });
    QTest::keyClicks(stage.edit, QStringLiteral("anna"));
    // The pause runs the event loop, so anything the completion left pending happens before the
    // next key. That key replaces the selected "1"; "anna2" is then complete and has no tail to
    // select.
    QTest::qWait(150);
    QTest::keyClick(stage.edit, Qt::Key_2);
    QCOMPARE(stage.edit->text(), QStringLiteral("anna2"));
    QVERIFY(stage.edit->selectedText().isEmpty());
}

void TestKivAccountLineEdit::backspaceRemovesTailAndOneCharacter()
{
    Stage stage({ QStringLiteral("anna1"), QStringLiteral("anna2") });
    QTest::keyClicks(stage.edit, QStringLiteral("ann"));
    QCOMPARE(stage.edit->selectedText(), QStringLiteral("a1"));
    QTest::keyClick(stage.edit, Qt::Key_Backspace);
    // Backspace drops the tail "a1" and the last typed "n"; the remaining "an" completes again
    // with "na1" selected. Deleting the tail alone would bring the same completion straight back.
    QCOMPARE(stage.edit->text(), QStringLiteral("anna1"));
    QCOMPARE(stage.edit->selectedText(), QStringLiteral("na1"));
    QCOMPARE(stage.edit->cursorPosition(), 2);
}

void TestKivAccountLineEdit::backspaceOnFullSelectionEmpties()
{
    Stage stage({ QStringLiteral("anna1") });
    QTest::keyClicks(stage.edit, QStringLiteral("zed"));
    QCOMPARE(stage.edit->text(), QStringLiteral("zed"));
    // "zed" matches no account and stays as typed. With everything selected nothing typed is left
    // in front, so the field must end empty, without a new completion.
    stage.edit->selectAll();
    QTest::keyClick(stage.edit, Qt::Key_Backspace);
    QCOMPARE(stage.edit->text(), QString());
}

void TestKivAccountLineEdit::duplicateAddItemGivesOneCompletion()
{
    Stage stage({ QStringLiteral("anna1"), QStringLiteral("anna1") });
    QCOMPARE(stage.shownRows(), 2);
    QCOMPARE(stage.edit->completionItems(), QStringList { QStringLiteral("anna1") });
}

void TestKivAccountLineEdit::addItemsKeepsDuplicates()
{
    Stage stage({});
    stage.edit->addItems({ QStringLiteral("x"), QStringLiteral("x") });
    QCOMPARE(stage.shownRows(), 2);
    QCOMPARE(stage.edit->completionItems().size(), 2);
}

void TestKivAccountLineEdit::popupSizeFollowsMatches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("listHeight");
    // The heights are multiples of 29, one row: seven matches give 145 = 5 * 29, so the list stops
    // growing at five rows, and no match gives 0.
    QTest::newRow("seven matches") << QStringLiteral("user") << 145;
    QTest::newRow("one match") << QStringLiteral("other") << 29;
    QTest::newRow("none") << QStringLiteral("zzz") << 0;
}

void TestKivAccountLineEdit::popupSizeFollowsMatches()
{
    QFETCH(QString, typed);
    QFETCH(int, listHeight);
    QCOMPARE(KivLoginWidgetBase::getScaleValue(), 1.0);
    QStringList accounts;
    for (int i = 1; i <= 7; ++i)
        accounts << QStringLiteral("user%1").arg(i);
    accounts << QStringLiteral("other");
    Stage stage(accounts);
    QTest::keyClicks(stage.edit, typed);
    QCOMPARE(stage.edit->popup()->size(), QSize(204, listHeight));
    // The filter box and its margins come on top of the rows.
    QCOMPARE(stage.edit->popupWidget()->size(), QSize(216, listHeight + 52));
}

void TestKivAccountLineEdit::clickOnFilteredRowEmitsModelRow()
{
    Stage stage({ QStringLiteral("bob"), QStringLiteral("anna1"), QStringLiteral("carl"), QStringLiteral("anna2"),
        QStringLiteral("dora"), QStringLiteral("anna3") });
    QSignalSpy picked(stage.edit, &KivAccountLineEdit::currentIndexChanged);
    QTest::keyClicks(stage.edit, QStringLiteral("anna"));
    QCOMPARE(stage.shownRows(), 3);
    QListView *list = stage.edit->popup();
    // The matches sit at model rows 1, 3 and 5, so the third filtered row must be reported as 5,
    // not as 2. visualRect is in viewport coordinates, hence the click on the viewport.
    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toInt(), 5);
    QCOMPARE(stage.edit->text(), QStringLiteral("anna3"));
    QVERIFY(!stage.edit->popupWidget()->isVisible());
}

void TestKivAccountLineEdit::removedAccountNoLongerCompletes()
{
    Stage stage({ QStringLiteral("anna1"), QStringLiteral("bob") });
    // The string has to leave the completion list along with the row; otherwise "an" would still
    // grow into anna1.
    stage.edit->removeItem(0);
    QCOMPARE(stage.shownRows(), 1);
    QCOMPARE(stage.edit->completionItems(), QStringList { QStringLiteral("bob") });
    QTest::keyClicks(stage.edit, QStringLiteral("an"));
    QCOMPARE(stage.edit->text(), QStringLiteral("an"));
}

void TestKivAccountLineEdit::removedDuplicateStillCompletes()
{
    Stage stage({ QStringLiteral("anna1"), QStringLiteral("anna1") });
    // Row 0 still holds anna1, so the single completion string must survive the removal of row 1.
    // Row 7 does not exist and must change nothing.
    stage.edit->removeItem(1);
    stage.edit->removeItem(7);
    QCOMPARE(stage.edit->completionItems(), QStringList { QStringLiteral("anna1") });
    QTest::keyClicks(stage.edit, QStringLiteral("an"));
    QCOMPARE(stage.edit->text(), QStringLiteral("anna1"));
}

void TestKivAccountLineEdit::delegateAndFlagReachThePopup()
{
    struct Probe : KivAccountLineEdit {
        using KivCompleteLineEdit::allowsCompleterIndex;
    };
    Probe edit;
    // Parented to the edit, which deletes it; the pop-up must use this very object.
    auto *delegate = new QStyledItemDelegate(&edit);
    edit.setItemDelegate(delegate);
    QCOMPARE(edit.popup()->itemDelegate(), delegate);
    QVERIFY(edit.allowsCompleterIndex());
    edit.allowCompleterIndex(false);
    QVERIFY(!edit.allowsCompleterIndex());
}

QTEST_MAIN(TestKivAccountLineEdit)
#include "tst_kivaccountlineedit.moc"
