#include "classroom/overlays/NumItem.h"

#include "AvatarManager.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

struct PeopleList {
    QStandardItemModel model;
    QListView view;
    NumItem *delegate = new NumItem(&view);
    explicit PeopleList(const QStringList &names, int width = 300)
    {
        for (int i = 0; i < names.size(); ++i) {
            auto *item = new QStandardItem(names.at(i));
            item->setData(QVariant::fromValue<quint64>(1000 + i), NumItem::kUserIdRole);
            model.appendRow(item);
        }
        view.setModel(&model);
        view.setItemDelegate(delegate);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(width, 200);
        view.show();
    }
    QRect rowRect(int row) const { return view.visualRect(model.index(row, 0)); }
    QImage picture() { return view.viewport()->grab().toImage(); }
};

} // namespace

class TestNumItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsAre40High_data();
    void rowsAre40High();
    void pressOnDeleteSpotEmitsAndIsConsumed();
    void otherPressesSelect_data();
    void otherPressesSelect();
    void longTextIsElided();
    void iconOnlyOnSelectedRows();
};

void TestNumItem::initTestCase()
{
    QPixmap red(48, 48);
    red.fill(Qt::red);
    AvatarManager::instance()->setUserAvatar(1000, red);
}

void TestNumItem::rowsAre40High_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("120") << 120;
    QTest::newRow("300") << 300;
    QTest::newRow("900") << 900;
}

void TestNumItem::rowsAre40High()
{
    QFETCH(int, width);
    PeopleList list({ QStringLiteral("Ann") }, width);
    QCOMPARE(list.rowRect(0).height(), 40);
}

void TestNumItem::pressOnDeleteSpotEmitsAndIsConsumed()
{
    PeopleList list({ QStringLiteral("Ann"), QStringLiteral("Ben") });
    QSignalSpy deleted(list.delegate, &NumItem::deleteItem);
    const QRect row = list.rowRect(1);
    // The spot is four pixels above the drawn icon: (right - 28, top + 6) on a 40 px row.
    const QPoint spot(row.right() - 28 + 2, row.top() + 7);
    QTest::mousePress(list.view.viewport(), Qt::LeftButton, {}, spot);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<QModelIndex>().row(), 1);
    QVERIFY(!list.view.selectionModel()->isRowSelected(1, QModelIndex()));
    QTest::mouseRelease(list.view.viewport(), Qt::LeftButton, {}, spot);

    // Just under the spot, where the icon's last rows are drawn, is no spot any more.
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 20, row.top() + 28));
    QCOMPARE(deleted.count(), 1);
}

void TestNumItem::otherPressesSelect_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("right press on the spot") << int(Qt::RightButton) << QPoint(-26, 7);
    QTest::newRow("left press on the text") << int(Qt::LeftButton) << QPoint(-200, 20);
}

void TestNumItem::otherPressesSelect()
{
    QFETCH(int, button);
    QFETCH(QPoint, offset);
    PeopleList list({ QStringLiteral("Ann") });
    QSignalSpy deleted(list.delegate, &NumItem::deleteItem);
    const QRect row = list.rowRect(0);
    QTest::mouseClick(list.view.viewport(), Qt::MouseButton(button), {}, QPoint(row.right(), row.top()) + offset);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(list.view.selectionModel()->isRowSelected(0, QModelIndex()));
}

void TestNumItem::longTextIsElided()
{
    const QString name = QStringLiteral("A very long name of a person in the list that never fits");
    PeopleList list({ name }, 200);
    QFont font = list.view.font();
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    QVERIFY(metrics.horizontalAdvance(name) > 200 - 56);
    // Nothing is drawn in the last 16 pixels of the text area.
    const QImage image = list.picture();
    const QRect row = list.rowRect(0);
    for (int x = row.right() - 15; x <= row.right() - 2; ++x) {
        for (int y = row.top() + 12; y < row.bottom() - 12; ++y)
            QCOMPARE(image.pixelColor(x, y), QColor(QStringLiteral("#FFFFFF")));
    }
    // Some text is drawn just before that.
    bool inked = false;
    for (int x = row.right() - 60; x < row.right() - 16 && !inked; ++x) {
        for (int y = row.top() + 12; y < row.bottom() - 12 && !inked; ++y)
            inked = image.pixelColor(x, y).lightness() < 128;
    }
    QVERIFY(inked);
}

void TestNumItem::iconOnlyOnSelectedRows()
{
    PeopleList list({ QStringLiteral("Ann"), QStringLiteral("Ben") });
    list.view.selectionModel()->select(list.model.index(0, 0), QItemSelectionModel::Select);
    const QImage image = list.picture();
    const QRect selected = list.rowRect(0);
    const QRect plain = list.rowRect(1);
    // The icon's centre (right - 18, top + 20) is red on the selected row only.
    const QColor icon = image.pixelColor(selected.right() - 18, selected.top() + 14);
    QVERIFY2(icon.red() > 200 && icon.green() < 120, qPrintable(icon.name()));
    QCOMPARE(image.pixelColor(plain.right() - 18, plain.top() + 14), QColor(QStringLiteral("#FFFFFF")));
    QCOMPARE(image.pixelColor(selected.left() + 60, selected.top() + 3), QColor(QStringLiteral("#F5F5F5")));
    // The avatar of user 1000 is drawn round at (8, 8, 24, 24).
    const QColor avatar = image.pixelColor(selected.left() + 20, selected.top() + 20);
    QVERIFY2(avatar.red() > 200 && avatar.green() < 80, qPrintable(avatar.name()));
}

QTEST_MAIN(TestNumItem)
#include "tst_numitem.moc"
