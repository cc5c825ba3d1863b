/*
 * Checks a popup that lists courseware pages and has a box for typing a page number. Rows count
 * from 0 while the box and the list show numbers from 1, so most checks convert between the two. A
 * jump can come from Enter, from a click on a row or from the box losing focus, and it is reported
 * through one signal carrying a model index. The focus tests make sure one user action does not
 * jump twice or to the wrong page. The popup's size, its row painting and the page model are
 * checked as well.
 */
#include "classroom/courseware/KivCoursewarePageListView.h"
#include "classroom/courseware/KivCoursewarePageModel.h"

#include "MessageCapture.h"

#include "Model.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

namespace {

QLineEdit *numberBox(KivCoursewarePageListView &view)
{
    return view.findChild<QLineEdit *>(QStringLiteral("lineEditPageNumber"));
}

QListView *pageList(KivCoursewarePageListView &view)
{
    return view.findChild<QListView *>(QStringLiteral("listView"));
}

QWidget *frame(KivCoursewarePageListView &view)
{
    return view.findChild<QWidget *>(QStringLiteral("widget"));
}

// Shown and active, with the focus in the number box; kept when hidden.
bool showWithFocusInBox(KivCoursewarePageListView &view, int pages)
{
    // The views tested live on the stack, so closing one must not delete it.
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.initPages(pages);
    view.show();
    // A widget receives keyboard focus only in the active window, so activation comes before
    // setFocus. A false result means the focus never arrived, and the caller has to stop there.
    QApplication::setActiveWindow(&view);
    if (!QTest::qWaitForWindowActive(&view))
        return false;
    numberBox(view)->setFocus();
    return QTest::qWaitFor([&] { return numberBox(view)->hasFocus(); });
}

// Turns the model index carried by each recorded signal into its row, in the order emitted.
QList<int> rows(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).value<QModelIndex>().row();
    return list;
}

} // namespace

class TestKivCoursewarePageListView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void heights_data();
    void heights();
    void moreThanSevenAndZeroKeepHeights();
    void setCurrentPage();
    void enterJumps_data();
    void enterJumps();
    void leavingForARowDoesNotJump();
    void leavingOtherwiseJumps();
    void boxTakesFourDigits();
    void currentRowPaint();
    void model();
};

void TestKivCoursewarePageListView::cleanup()
{
    // Runs even when a check has failed and left the test early, so the global pointer never keeps
    // pointing at a test's local model.
    Model::setInstance(nullptr);
}

void TestKivCoursewarePageListView::heights_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<int>("popupHeight");
    // Five rows of 28 px make the list 140 high. The frame adds 41 for a class and 20 for a tablet
    // class, where the number box is hidden; the popup adds another 20 around the frame.
    QTest::newRow("class") << false << 181 << 201;
    QTest::newRow("tablet class") << true << 160 << 180;
}

void TestKivCoursewarePageListView::heights()
{
    QFETCH(bool, tablet);
    QFETCH(int, frameHeight);
    QFETCH(int, popupHeight);
    Model model;
    model.setTabletClass(tablet);
    // Installed before the view is built. Being declared first, the model also outlives the view.
    Model::setInstance(&model);
    KivCoursewarePageListView view;
    view.initPages(5);
    QCOMPARE(view.getTotalPage(), 5);
    QCOMPARE(pageList(view)->height(), 140);
    QCOMPARE(frame(view)->height(), frameHeight);
    QCOMPARE(view.height(), popupHeight);
    QCOMPARE(pageList(view)->model()->index(4, 0).data().toString(), QStringLiteral("5"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(numberBox(view)->isVisible(), !tablet);
}

void TestKivCoursewarePageListView::moreThanSevenAndZeroKeepHeights()
{
    KivCoursewarePageListView view;
    view.initPages(5);
    // Going from 5 to 8 pages updates the total but not the heights, and a call with 0 pages is
    // ignored, so the total stays 8.
    view.initPages(8);
    QCOMPARE(view.getTotalPage(), 8);
    QCOMPARE(pageList(view)->height(), 140);
    QCOMPARE(view.height(), 201);
    view.initPages(0);
    QCOMPARE(view.getTotalPage(), 8);
    QCOMPARE(view.height(), 201);
}

void TestKivCoursewarePageListView::setCurrentPage()
{
    KivCoursewarePageListView view;
    view.initPages(5);
    // The argument is a row counted from 0, so 4 shows as page 5. With five pages, 5 and -1 are
    // out of range and change neither the row nor the box.
    view.setCurrentPage(4);
    QVERIFY(view.model()->isCurrentRow(4));
    QCOMPARE(pageList(view)->currentIndex().row(), 4);
    QCOMPARE(numberBox(view)->text(), QStringLiteral("5"));
    view.setCurrentPage(5);
    view.setCurrentPage(-1);
    QVERIFY(view.model()->isCurrentRow(4));
    QCOMPARE(numberBox(view)->text(), QStringLiteral("5"));
}

void TestKivCoursewarePageListView::enterJumps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    // Numbers outside the range are moved to the nearest page: of 10 pages, 0 goes to page 1 (row
    // 0) and 25 to page 10 (row 9).
    QTest::newRow("0 with Enter") << QStringLiteral("0") << int(Qt::Key_Enter) << 0 << QStringLiteral("1");
    QTest::newRow("25 with Return") << QStringLiteral("25") << int(Qt::Key_Return) << 9 << QStringLiteral("10");
    QTest::newRow("3 with Enter") << QStringLiteral("3") << int(Qt::Key_Enter) << 2 << QStringLiteral("3");
}

void TestKivCoursewarePageListView::enterJumps()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(QString, shown);
    KivCoursewarePageListView view;
    QVERIFY(showWithFocusInBox(view, 10));
    QLineEdit *box = numberBox(view);
    QSignalSpy spy(&view, &KivCoursewarePageListView::signalPageIndexClicked);
    MessageCapture capture;
    QTest::keyClicks(box, typed);
    // Key_Enter is the key on the number pad, so it is sent with the keypad modifier; Return is
    // sent without one.
    QTest::keyClick(box, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Hiding the popup takes the focus from the box, and losing focus can cause a jump of its own.
    // The wait and the one-element list check that the page is reported once.
    QTest::qWait(50);
    QCOMPARE(rows(spy), QList<int> { row });
    QCOMPARE(box->text(), shown);
    QVERIFY(!view.isVisible());
    QVERIFY(view.model()->isCurrentRow(row));
    // The log entry carries the page number as shown, not the row.
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("【课件快速跳转页面】课件翻页,index[%1]").arg(shown)));
}

void TestKivCoursewarePageListView::leavingForARowDoesNotJump()
{
    KivCoursewarePageListView view;
    QVERIFY(showWithFocusInBox(view, 5));
    QLineEdit *box = numberBox(view);
    QTest::keyClicks(box, QStringLiteral("4"));
    QSignalSpy spy(&view, &KivCoursewarePageListView::signalPageIndexClicked);
    QListView *list = pageList(view);
    // The box holds "4", yet moving the focus to the list must not jump to it, because the user
    // may be about to click a row. The click on row 1 then wins, and the box changes to 2.
    list->setFocus();
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(rows(spy), QList<int> { 1 });
    QCOMPARE(box->text(), QStringLiteral("2"));
}

void TestKivCoursewarePageListView::leavingOtherwiseJumps()
{
    KivCoursewarePageListView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.initPages(5);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QLineEdit *box = numberBox(view);
    QSignalSpy spy(&view, &KivCoursewarePageListView::signalPageIndexClicked);
    box->setText(QStringLiteral("4"));
    // Sent straight to the box, which therefore need not hold the focus. The reason is Tab, not a
    // move to the list, so page 4 is taken and row 3 reported.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
    QCOMPARE(rows(spy), QList<int> { 3 });
    // An empty box does not jump.
    box->clear();
    QCoreApplication::sendEvent(box, &out);
    QCOMPARE(spy.count(), 1);
}

void TestKivCoursewarePageListView::boxTakesFourDigits()
{
    KivCoursewarePageListView view;
    QLineEdit *box = numberBox(view);
    // The letter is dropped and digits after the fourth are refused, leaving 1234.
    QTest::keyClicks(box, QStringLiteral("12a34567"));
    QCOMPARE(box->text(), QStringLiteral("1234"));
    QCOMPARE(box->maxLength(), 4);
}

void TestKivCoursewarePageListView::currentRowPaint()
{
    KivCoursewarePageListView view;
    view.initPages(3);
    view.setCurrentPage(1);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QListView *list = pageList(view);
    const QImage image = list->viewport()->grab().toImage();
    // The grabbed image is in device pixels: at a ratio of 2, point (8, 4) is read from pixel (16,
    // 8).
    const qreal ratio = image.devicePixelRatio();
    auto at = [&](const QPoint &p) { return image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio)); };
    const QRect current = list->visualRect(list->model()->index(1, 0));
    const QRect other = list->visualRect(list->model()->index(0, 0));
    QCOMPARE(current.height(), 28);
    // Eight px from the side is inside the highlight box of the current row; the same spot in
    // another row shows the plain background.
    QCOMPARE(at(current.topLeft() + QPoint(8, 4)), QColor(0x5A, 0x5A, 0x5A));
    QCOMPARE(at(other.topLeft() + QPoint(8, 4)), QColor(0x2F, 0x2F, 0x2F));
    // Outside the rounded box, 5 px in from the sides.
    QVERIFY(at(current.topLeft() + QPoint(2, 14)) != QColor(0x5A, 0x5A, 0x5A));
}

void TestKivCoursewarePageListView::model()
{
    KivCoursewarePageModel model;
    model.setPages({ QStringLiteral("1"), QStringLiteral("2") });
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("2"));
    QVERIFY(!model.data(model.index(1, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(5, 0), Qt::DisplayRole).isValid());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Setting data reports success and emits dataChanged, yet the stored page text stays "1". An
    // invalid index is refused.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    QVERIFY(!model.setData(QModelIndex(), 1, Qt::EditRole));
    QVERIFY(model.isCurrentRow(0));
    model.setCurrentRow(1);
    // Replacing the pages does not reset the current row, even when it lies past the new end: row
    // 1 stays current with one page left.
    model.setPages({ QStringLiteral("1") });
    QVERIFY(model.isCurrentRow(1));
}

QTEST_MAIN(TestKivCoursewarePageListView)
#include "tst_kivcoursewarepagelistview.moc"
