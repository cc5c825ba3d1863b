#include "LessonEditComboBoxItem.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

class TestLessonEditComboBoxItem : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        QListView view;
        QStandardItemModel model;
        LessonEditComboBoxItem *delegate = new LessonEditComboBoxItem(&view);
        Fixture()
        {
            model.appendRow(new QStandardItem(QStringLiteral("free")));
            auto *locked = new QStandardItem(QStringLiteral("locked"));
            locked->setFlags(locked->flags() & ~Qt::ItemIsSelectable);
            model.appendRow(locked);
            delegate->setParentView(&view);
            view.setItemDelegate(delegate);
            view.setModel(&model);
            view.resize(300, 200);
            view.show();
        }
        QRect rowRect(int row) const { return view.visualRect(model.index(row, 0)); }
    };

private slots:
    void testSetters()
    {
        QWidget parent;
        LessonEditComboBoxItem delegate(&parent);
        delegate.setParentView(&parent);
        QCOMPARE(delegate.parentView(), &parent);
        delegate.setEditorEventWidth(150);
        QCOMPARE(delegate.editorEventWidth(), 150);
    }

    void testClickOnFreeRowReportsItem()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy item(f.delegate, &LessonEditComboBoxItem::clickedItem);
        QSignalSpy upgrade(f.delegate, &LessonEditComboBoxItem::clickedUpgradeButton);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.rowRect(0).center());
        QCOMPARE(item.count(), 1);
        QCOMPARE(item.at(0).at(0).value<QModelIndex>(), f.model.index(0, 0));
        QCOMPARE(upgrade.count(), 0);
    }

    void testEditorEventWidthLimitsRowClicks()
    {
        Fixture f;
        f.delegate->setEditorEventWidth(150);
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy item(f.delegate, &LessonEditComboBoxItem::clickedItem);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(200, f.rowRect(0).center().y()));
        QCOMPARE(item.count(), 0);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(100, f.rowRect(0).center().y()));
        QCOMPARE(item.count(), 1);
    }

    void testLockedRowReportsOnlyUpgradeButton()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QVERIFY(LessonEditComboBoxItem::isLockedRow(f.model.index(1, 0)));
        QSignalSpy item(f.delegate, &LessonEditComboBoxItem::clickedItem);
        QSignalSpy upgrade(f.delegate, &LessonEditComboBoxItem::clickedUpgradeButton);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(20, f.rowRect(1).center().y()));
        QCOMPARE(item.count(), 0);
        QCOMPARE(upgrade.count(), 0);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {},
                          LessonEditComboBoxItem::upgradeButtonRect(f.rowRect(1)).center());
        QCOMPARE(upgrade.count(), 1);
        QCOMPARE(item.count(), 0);
    }

    void testPaintsRows()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QCOMPARE(f.rowRect(0).height(), LessonEditComboBoxItem::kRowHeight);
        const QImage image = f.view.viewport()->grab().toImage();
        const QRect button = LessonEditComboBoxItem::upgradeButtonRect(f.rowRect(1));
        const QColor c = image.pixelColor(button.left() + 10, button.top() + 2);
        QCOMPARE(c, QColor("#FF9A2E"));
    }
};

QTEST_MAIN(TestLessonEditComboBoxItem)
#include "tst_lessoneditcomboboxitem.moc"
