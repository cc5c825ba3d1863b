#include "basic/lists/SpeedPlayListWidgetView.h"
#include "basic/lists/SpeedPlayMenuView.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QVector<float> kSpeeds { 0.5f, 0.75f, 1.0f, 1.25f, 2.0f };

QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << action->text();
    return texts;
}

QAction *checkedAction(const QMenu &menu)
{
    for (QAction *action : menu.actions()) {
        if (action->isChecked())
            return action;
    }
    return nullptr;
}

// Enter or Leave as the pointer crossing the edge would send it.
void sendCrossing(QWidget *widget, QEvent::Type type)
{
    QEvent crossing(type);
    QCoreApplication::sendEvent(widget, &crossing);
}

} // namespace

class TestSpeedPlayViews : public QObject
{
    Q_OBJECT

private slots:
    void menuIsHiddenChildOfFixedSize();
    void menuEntries_data();
    void menuEntries();
    void menuWithoutOneHasNoCheckedEntry();
    void triggeringEmitsSpeedEvenWhenChecked();
    void menuLeaveHidesOnlyWhenPointerOutside();
    void listRowsAndCurrent();
    void listLastEqualSpeedIsCurrent();
    void emptyListAndMenu();
    void setSelectSpeed();
    void listHidesOnFocusOut();
    void listLeaveHidesOnlyWhenPointerOutside();
    void handCursorOverRowsOnly();
};

void TestSpeedPlayViews::menuIsHiddenChildOfFixedSize()
{
    QWidget host;
    SpeedPlayMenuView menu(&host, kSpeeds);
    QVERIFY(!menu.isWindow());
    QVERIFY(!(menu.windowFlags() & Qt::Popup & ~Qt::Window));
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.minimumSize(), QSize(78, 172));
    QCOMPARE(menu.maximumSize(), QSize(78, 172));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!menu.isVisible());
}

void TestSpeedPlayViews::menuEntries_data()
{
    QTest::addColumn<bool>("withFormatter");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("general number format") << false
                                           << QStringList { QStringLiteral("0.5"), QStringLiteral("0.75"),
                                                  QStringLiteral("1"), QStringLiteral("1.25"), QStringLiteral("2") };
    QTest::newRow("formatter") << true
                               << QStringList { QStringLiteral("0.5x"), QStringLiteral("0.75x"), QStringLiteral("1x"),
                                      QStringLiteral("1.25x"), QStringLiteral("2x") };
}

void TestSpeedPlayViews::menuEntries()
{
    QFETCH(bool, withFormatter);
    QFETCH(QStringList, texts);
    SpeedPlayMenuView::SpeedFormatter formatter;
    if (withFormatter)
        formatter = [](float s) { return QString::number(double(s)) + QLatin1Char('x'); };
    SpeedPlayMenuView menu(nullptr, kSpeeds, formatter);
    QCOMPARE(actionTexts(menu), texts);
    for (const QAction *action : menu.actions())
        QVERIFY(action->isCheckable());
    QCOMPARE(checkedAction(menu), menu.actions().at(2));
    SpeedPlayListWidgetView list(nullptr, kSpeeds, formatter);
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(list.item(row)->text(), texts.at(row));
}

void TestSpeedPlayViews::menuWithoutOneHasNoCheckedEntry()
{
    SpeedPlayMenuView menu(nullptr, { 0.5f, 1.5f }, [](float) { return QString(); });
    QCOMPARE(checkedAction(menu), nullptr);
    QCOMPARE(actionTexts(menu), QStringList({ QString(), QString() }));
    menu.actions().at(1)->trigger();
    QCOMPARE(checkedAction(menu), menu.actions().at(1));
}

void TestSpeedPlayViews::triggeringEmitsSpeedEvenWhenChecked()
{
    SpeedPlayMenuView menu(nullptr, kSpeeds);
    QSignalSpy spy(&menu, &SpeedPlayMenuView::signalSpeedChanged);
    menu.actions().at(1)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), 0.75f);
    QCOMPARE(checkedAction(menu), menu.actions().at(1));
    menu.actions().at(1)->trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toFloat(), 0.75f);
    QCOMPARE(checkedAction(menu), menu.actions().at(1));
}

void TestSpeedPlayViews::menuLeaveHidesOnlyWhenPointerOutside()
{
    QWidget host;
    host.resize(300, 300);
    auto *menu = new SpeedPlayMenuView(&host, kSpeeds);
    menu->move(20, 20);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    menu->show();

    sendCrossing(menu, QEvent::Enter);
    QCOMPARE(menu->cursor().shape(), Qt::PointingHandCursor);
    QCursor::setPos(menu->mapToGlobal(QPoint(30, 30)));
    sendCrossing(menu, QEvent::Leave);
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->testAttribute(Qt::WA_SetCursor));

    sendCrossing(menu, QEvent::Enter);
    QCursor::setPos(menu->mapToGlobal(QPoint(200, 250)));
    sendCrossing(menu, QEvent::Leave);
    QVERIFY(!menu->isVisible());
    QVERIFY(!menu->testAttribute(Qt::WA_SetCursor));
}

// Regression: rows used to lose their 20-pixel height to an invalid size hint.
void TestSpeedPlayViews::listRowsAndCurrent()
{
    SpeedPlayListWidgetView list(nullptr, kSpeeds);
    list.resize(80, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.currentRow(), 2);
    QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectItems);
    QVERIFY(list.viewport()->hasMouseTracking());
    const QRect first = list.visualItemRect(list.item(0));
    const QRect second = list.visualItemRect(list.item(1));
    QCOMPARE(first.height(), 20);
    QCOMPARE(second.height(), 20);
    // Qt's list spacing pads each row on every side.
    QCOMPARE(list.spacing(), 4);
    QCOMPARE(first.top(), 4);
    QCOMPARE(second.top() - first.bottom() - 1, 2 * 4);
    QVERIFY(first.width() > 0);
    QCOMPARE(list.item(1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(list.item(1)->data(Qt::UserRole).userType(), int(QMetaType::Float));
    QCOMPARE(list.item(1)->data(Qt::UserRole).toFloat(), 0.75f);
    // A row is clickable across the list's width.
    QCOMPARE(list.itemAt(QPoint(list.viewport()->width() / 2, second.center().y())), list.item(1));
}

void TestSpeedPlayViews::listLastEqualSpeedIsCurrent()
{
    SpeedPlayListWidgetView list(nullptr, { 1.0f, 2.0f, 1.0f }, {}, 4, 1.0f);
    QCOMPARE(list.currentRow(), 2);
    SpeedPlayListWidgetView none(nullptr, { 0.5f, 2.0f });
    QCOMPARE(none.currentRow(), -1);
}

void TestSpeedPlayViews::emptyListAndMenu()
{
    SpeedPlayMenuView menu(nullptr, {});
    QVERIFY(menu.actions().isEmpty());
    QCOMPARE(menu.maximumSize(), QSize(78, 172));
    SpeedPlayListWidgetView list;
    QCOMPARE(list.count(), 0);
    list.setSelectSpeed(1.0f);
    QCOMPARE(list.currentRow(), -1);
}

void TestSpeedPlayViews::setSelectSpeed()
{
    SpeedPlayListWidgetView list(nullptr, kSpeeds);
    list.setSelectSpeed(2.0f);
    QCOMPARE(list.currentRow(), 4);
    list.setSelectSpeed(3.0f);
    QCOMPARE(list.currentRow(), 4);
    list.setSelectSpeed(0.5f);
    QCOMPARE(list.currentRow(), 0);
}

void TestSpeedPlayViews::listHidesOnFocusOut()
{
    QWidget host;
    auto *list = new SpeedPlayListWidgetView(&host, kSpeeds);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(list->isVisible());
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(list, &focusOut);
    QVERIFY(!list->isVisible());
}

void TestSpeedPlayViews::listLeaveHidesOnlyWhenPointerOutside()
{
    QWidget host;
    host.resize(300, 300);
    auto *list = new SpeedPlayListWidgetView(&host, kSpeeds);
    list->setGeometry(10, 10, 80, 160);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCursor::setPos(list->mapToGlobal(QPoint(40, 40)));
    sendCrossing(list, QEvent::Leave);
    QVERIFY(list->isVisible());
    QCursor::setPos(list->mapToGlobal(QPoint(200, 40)));
    sendCrossing(list, QEvent::Leave);
    QVERIFY(!list->isVisible());
}

void TestSpeedPlayViews::handCursorOverRowsOnly()
{
    SpeedPlayListWidgetView list(nullptr, { 1.0f, 2.0f });
    list.resize(80, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QRect row = list.visualItemRect(list.item(0));
    QTest::mouseMove(list.viewport(), row.center());
    QTRY_COMPARE(list.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(list.viewport(), QPoint(row.center().x(), 180));
    QTRY_VERIFY(!list.viewport()->testAttribute(Qt::WA_SetCursor));
}

QTEST_MAIN(TestSpeedPlayViews)
#include "tst_speedplayviews.moc"
