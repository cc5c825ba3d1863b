/*
 * Drives a line edit that offers matching entries in a popup list, and checks when the popup
 * opens, what it shows and how a choice is reported. A fresh parent and entry are built before
 * each test, and messages captured meanwhile are judged in cleanup. Text reaches the filter by
 * typing or through setCompleter, and the result is read back from the list's model. Several tests
 * depend on state left by earlier steps, such as the chosen flag, the completion status and the
 * signal connection, so their order matters. The last test paints list rows straight into an
 * image.
 */
#include "classroom/camera/NetworkCameraCompleteLineEdit.h"

#include "MessageCapture.h"

#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

namespace {

QStringList shownRows(NetworkCameraCompleteLineEdit &edit)
{
    // Gives an empty list when the model is not a QStringListModel, so an empty result alone does
    // not prove that nothing matched.
    auto *model = qobject_cast<QStringListModel *>(edit.listView()->model());
    return model ? model->stringList() : QStringList();
}

QStringList addresses(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("rtsp://10.0.0.%1/live").arg(i + 1);
    return list;
}

} // namespace

class TestNetworkCameraCompleteLineEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no entries or
    // flags carry over.
    void init();
    void cleanup();
    void noEntriesNeverOpens();
    void matchesAnywhereCaseSensitive_data();
    void matchesAnywhereCaseSensitive();
    void popupSizeAndPlace_data();
    void popupSizeAndPlace();
    void clearingTextShowsAllInOrder();
    void emptyCompleterClearsText();
    void choiceKeepsFocusFromReopening();
    void pressOnParentCloses();
    void clearListAndStatus();
    void addAndRemove();
    void disconnectAndDoubleConnect();
    void rowsPaintAndElide();

private:
    // Owns the entry through the parent link, so deleting it is enough to remove both widgets.
    QWidget *m_parent = nullptr;
    NetworkCameraCompleteLineEdit *m_edit = nullptr;
    MessageCapture *m_capture = nullptr;
};

void TestNetworkCameraCompleteLineEdit::init()
{
    // Made before the widgets and read after they are deleted, so its lifetime spans theirs.
    m_capture = new MessageCapture;
    m_parent = new QWidget;
    m_parent->resize(400, 300);
    m_edit = new NetworkCameraCompleteLineEdit(m_parent);
    m_edit->setGeometry(20, 30, 240, 28);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent));
}

void TestNetworkCameraCompleteLineEdit::cleanup()
{
    delete m_parent;
    QStringList problems = m_capture->problems();
    // The offscreen platform cannot size or raise windows; nothing to do with the widget.
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    // removeAll compares whole strings, so a message that merely contains this text still fails
    // the test.
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    delete m_capture;
}

// Tries typing, clicking and a call from the host; with an empty list none of them may open the
// popup.
void TestNetworkCameraCompleteLineEdit::noEntriesNeverOpens()
{
    m_edit->setFocus();
    QTest::keyClicks(m_edit, QStringLiteral("rtsp"));
    QTest::mouseClick(m_edit, Qt::LeftButton);
    m_edit->setCompleter(QString());
    QVERIFY(!m_edit->popup()->isVisible());
}

void TestNetworkCameraCompleteLineEdit::matchesAnywhereCaseSensitive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("inside") << QStringLiteral("0.0.2") << QStringList { QStringLiteral("rtsp://10.0.0.2/live") };
    QTest::newRow("case differs") << QStringLiteral("LIVE") << QStringList { QStringLiteral("http://cam/LIVE") };
    QTest::newRow("no match") << QStringLiteral("zzz") << QStringList();
}

void TestNetworkCameraCompleteLineEdit::matchesAnywhereCaseSensitive()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    m_edit->setList(addresses(3) << QStringLiteral("http://cam/LIVE"));
    QTest::keyClicks(m_edit, typed);
    // With no match the popup must stay closed, and the rows in the model are then left unchecked.
    QCOMPARE(m_edit->popup()->isVisible(), !rows.isEmpty());
    if (!rows.isEmpty())
        QCOMPARE(shownRows(*m_edit), rows);
}

void TestNetworkCameraCompleteLineEdit::popupSizeAndPlace_data()
{
    QTest::addColumn<int>("matching");
    QTest::addColumn<int>("height");
    // Each row takes 30 px up to six rows: 6 x 30 = 180, and a seventh match leaves the height at
    // 180.
    QTest::newRow("one") << 1 << 30;
    QTest::newRow("six") << 6 << 180;
    QTest::newRow("seven") << 7 << 180;
}

void TestNetworkCameraCompleteLineEdit::popupSizeAndPlace()
{
    QFETCH(int, matching);
    QFETCH(int, height);
    // The extra entry does not match "rtsp", so the height has to follow the matches and not the
    // length of the list.
    m_edit->setList(addresses(matching) << QStringLiteral("http://other"));
    m_edit->setCompleter(QStringLiteral("rtsp"));
    QWidget *popup = m_edit->popup();
    QVERIFY(popup->isVisible());
    QVERIFY(popup->isWindow());
    QCOMPARE(shownRows(*m_edit).size(), matching);
    QCOMPARE(popup->height(), height);
    QCOMPARE(popup->width(), m_edit->width());
    // Equal limits mean the width is fixed to that of the entry.
    QCOMPARE(popup->minimumWidth(), popup->maximumWidth());
    // The popup is a window of its own, so its place is in screen coordinates. It starts 1 px
    // below the entry: with the entry at y 30 and 28 high, that is y 59 in the parent.
    QCOMPARE(popup->pos(), m_edit->mapToGlobal(QPoint(0, m_edit->height() + 1)));
}

void TestNetworkCameraCompleteLineEdit::clearingTextShowsAllInOrder()
{
    // Deliberately not in alphabetical order, so that any sorting would show.
    const QStringList list { QStringLiteral("b-cam"), QStringLiteral("a-cam"), QStringLiteral("c-cam") };
    m_edit->setList(list);
    QTest::keyClicks(m_edit, QStringLiteral("a-"));
    QCOMPARE(shownRows(*m_edit), QStringList { QStringLiteral("a-cam") });
    m_edit->clear();
    QVERIFY(m_edit->popup()->isVisible());
    QCOMPARE(shownRows(*m_edit), list);
}

void TestNetworkCameraCompleteLineEdit::emptyCompleterClearsText()
{
    m_edit->setList(addresses(2));
    // Text has to be there first, since clearing an empty line edit emits no textChanged. The
    // single signal counted below comes from setCompleter emptying it.
    m_edit->setText(QStringLiteral("rtsp://10.0.0.1"));
    QSignalSpy changed(m_edit, &QLineEdit::textChanged);
    m_edit->setCompleter(QString());
    QVERIFY(m_edit->text().isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownRows(*m_edit), addresses(2));
}

void TestNetworkCameraCompleteLineEdit::choiceKeepsFocusFromReopening()
{
    m_edit->setList(addresses(3));
    QSignalSpy chosen(m_edit, &NetworkCameraCompleteLineEdit::completeTextClicked);
    // All three addresses contain "10.0", so the list keeps its order and row 1 is 10.0.0.2.
    m_edit->setCompleter(QStringLiteral("10.0"));
    QListView *list = m_edit->listView();
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // An item view takes its mouse input on the viewport, so the click goes there in viewport
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("rtsp://10.0.0.2/live"));
    QVERIFY(!m_edit->popup()->isVisible());
    // The entry does not take the choice itself.
    QVERIFY(m_edit->text().isEmpty());

    // Gaining focus is still reported after a choice, but it must not open the popup that the
    // choice has just closed.
    QSignalSpy focus(m_edit, &NetworkCameraCompleteLineEdit::focusIn);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_edit, &focusIn);
    QCOMPARE(focus.count(), 1);
    QVERIFY(!m_edit->popup()->isVisible());

    // The entry was left empty by the choice, so the filter text is exactly "3" and matches one
    // address. Typing opens the popup again in spite of the earlier choice.
    QTest::keyClicks(m_edit, QStringLiteral("3"));
    QVERIFY(m_edit->popup()->isVisible());
    QCOMPARE(shownRows(*m_edit), QStringList { QStringLiteral("rtsp://10.0.0.3/live") });

    // A press on the entry reopens too, and counts as focus.
    m_edit->closeLineedit();
    // Sets the flag that holds back setCompleter, to show that a press opens the popup regardless.
    // The focus count becomes 2: the event sent above and this press.
    m_edit->setChosse(true);
    QTest::mousePress(m_edit, Qt::LeftButton);
    QVERIFY(m_edit->popup()->isVisible());
    QCOMPARE(focus.count(), 2);
}

void TestNetworkCameraCompleteLineEdit::pressOnParentCloses()
{
    m_edit->setList(addresses(2));
    m_edit->setCompleter(QStringLiteral("rtsp"));
    QVERIFY(m_edit->popup()->isVisible());
    // The point is well outside the entry, which covers x 20 to 259 and y 30 to 57 of the parent.
    QTest::mousePress(m_parent, Qt::LeftButton, {}, QPoint(350, 250));
    QVERIFY(!m_edit->popup()->isVisible());
    // The chosen flag keeps the host's own calls from reopening it.
    m_edit->setCompleter(QStringLiteral("rtsp"));
    QVERIFY(!m_edit->popup()->isVisible());
    // Clearing the flag is what lets setCompleter open the popup again.
    m_edit->setChosse(false);
    m_edit->setCompleter(QStringLiteral("rtsp"));
    QVERIFY(m_edit->popup()->isVisible());
}

void TestNetworkCameraCompleteLineEdit::clearListAndStatus()
{
    m_edit->setList(addresses(2));
    m_edit->setCompleter(QStringLiteral("rtsp"));
    // Emptying the list neither closes the popup nor removes the rows on show. The next
    // setCompleter has no entries to work from and leaves both rows, although its text would have
    // matched one.
    m_edit->clearList();
    QVERIFY(m_edit->popup()->isVisible());
    QCOMPARE(shownRows(*m_edit).size(), 2);
    m_edit->setCompleter(QStringLiteral("10.0.0.1"));
    QCOMPARE(shownRows(*m_edit).size(), 2);
    m_edit->closeLineedit();
    QVERIFY(!m_edit->popup()->isVisible());

    // The entries have to be set again after clearList; otherwise the popup would stay closed for
    // lack of matches, whatever the status.
    m_edit->setList(addresses(2));
    m_edit->setCompleteStatus(false);
    m_edit->setCompleter(QStringLiteral("rtsp"));
    QVERIFY(!m_edit->popup()->isVisible());
    m_edit->setCompleteStatus(true);
    m_edit->setCompleter(QStringLiteral("rtsp"));
    QVERIFY(m_edit->popup()->isVisible());
}

void TestNetworkCameraCompleteLineEdit::addAndRemove()
{
    // setList keeps duplicates, while addCustomText skips text already present, compared with
    // case: "cam" is refused and "CAM" is added.
    m_edit->setList({ QStringLiteral("cam"), QStringLiteral("x"), QStringLiteral("cam") });
    m_edit->addCustomText(QStringLiteral("cam"));
    QCOMPARE(m_edit->entries().size(), 3);
    m_edit->addCustomText(QStringLiteral("CAM"));
    QCOMPARE(m_edit->entries().size(), 4);
    // Removes the first match and no more: cam, x, cam, CAM becomes x, cam, CAM. Removing absent
    // text changes nothing.
    m_edit->removeCusromText(QStringLiteral("cam"));
    QCOMPARE(m_edit->entries(), (QStringList { QStringLiteral("x"), QStringLiteral("cam"), QStringLiteral("CAM") }));
    m_edit->removeCusromText(QStringLiteral("absent"));
    QCOMPARE(m_edit->entries().size(), 3);
}

void TestNetworkCameraCompleteLineEdit::disconnectAndDoubleConnect()
{
    // receivers() is protected in QObject; the using declaration makes it callable here. It counts
    // the connections made to a signal.
    struct Probe : NetworkCameraCompleteLineEdit {
        using NetworkCameraCompleteLineEdit::NetworkCameraCompleteLineEdit;
        using QObject::receivers;
    };
    // Lives on the stack although it has a parent. It is destroyed at the end of this function and
    // detaches itself, so cleanup does not delete it again.
    Probe edit(m_parent);
    edit.setList(addresses(3));
    QCOMPARE(edit.receivers(SIGNAL(textChanged(QString))), 1);
    edit.setDisConnect(true);
    QCOMPARE(edit.receivers(SIGNAL(textChanged(QString))), 0);
    QTest::keyClicks(&edit, QStringLiteral("rtsp"));
    QVERIFY(!edit.popup()->isVisible());

    // Cleared while still disconnected, so the change does not reach the handler, and the "1"
    // typed later is the whole text.
    edit.clear();
    edit.setDisConnect(false);
    edit.setDisConnect(false);
    // Connected twice: every text change runs the handler twice.
    QCOMPARE(edit.receivers(SIGNAL(textChanged(QString))), 2);
    QTest::keyClicks(&edit, QStringLiteral("1"));
    QVERIFY(edit.popup()->isVisible());
}

void TestNetworkCameraCompleteLineEdit::rowsPaintAndElide()
{
    netWorkCameraItem item;
    QStyleOptionViewItem option;
    QCOMPARE(item.sizeHint(option, QModelIndex()), QSize(200, 30));

    // 200 wide letters cannot fit in 200 px, which forces the first row to be elided; the second
    // is short enough to fit.
    QStringListModel model({ QString(200, QLatin1Char('W')), QStringLiteral("ab") });
    QImage image(200, 60, QImage::Format_ARGB32);
    // Black differs from both row colours, so a pixel the delegate failed to paint would fail the
    // comparisons.
    image.fill(Qt::black);
    QPainter painter(&image);
    option.rect = QRect(0, 0, 200, 30);
    item.paint(&painter, option, model.index(0, 0));
    option.rect = QRect(0, 30, 200, 30);
    // Set after the first row is painted, so the lighter hover colour is expected in the second
    // row alone.
    option.state |= QStyle::State_MouseOver;
    item.paint(&painter, option, model.index(1, 0));
    painter.end();
    QCOMPARE(image.pixelColor(1, 1), QColor(0x3F, 0x3F, 0x3F));
    QCOMPARE(image.pixelColor(1, 31), QColor(0x4C, 0x4C, 0x4C));
    // The elided text stops 10 px before the right edge.
    for (int x = 190; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            QCOMPARE(image.pixelColor(x, y), QColor(0x3F, 0x3F, 0x3F));
    // Together with the empty margin this pins the end of the text from both sides: some ink
    // between x 170 and 189, none from 190 on.
    bool inkNearEnd = false;
    for (int x = 170; x < 190 && !inkNearEnd; ++x)
        for (int y = 5; y < 30; ++y)
            inkNearEnd = inkNearEnd || image.pixelColor(x, y) != QColor(0x3F, 0x3F, 0x3F);
    QVERIFY(inkNearEnd);
}

QTEST_MAIN(TestNetworkCameraCompleteLineEdit)
#include "tst_networkcameracompletelineedit.moc"
