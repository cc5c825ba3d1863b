/*
 * Drives a real combo box on screen and checks what its open and hide signals report, how wide the
 * popup list becomes and when a click in the line edit opens it. The tests share nothing: each
 * builds and fills its own box, shows it and waits until the window is exposed before touching the
 * list. Signal spies are attached after that wait, so they count just what the test itself
 * triggers.
 */
#include "QCustomComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class TestQCustomComboBox : public QObject
{
    Q_OBJECT

private:
    static void fill(QCustomComboBox &box)
    {
        for (int i = 0; i < 5; ++i)
            box.addItem(QStringLiteral("item %1").arg(i), i);
    }

private slots:
    void testOpenAndHideSignals()
    {
        QCustomComboBox box(nullptr, true);
        fill(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy openSpy(&box, &QCustomComboBox::open);
        QSignalSpy hideSpy(&box, &QCustomComboBox::hide);
        box.showPopup();
        QCOMPARE(openSpy.count(), 1);
        QCOMPARE(hideSpy.count(), 0);
        QVERIFY(box.isPopupOpen());
        box.hidePopup();
        QCOMPARE(openSpy.count(), 1);
        QCOMPARE(hideSpy.count(), 1);
        QVERIFY(!box.isPopupOpen());
        // The signal shares its name with QWidget::hide(), so this makes sure that closing the
        // list left the box itself on screen.
        QVERIFY(box.isVisible());
    }

    void testListClosedWithoutHidePopupReportsHide()
    {
        QCustomComboBox box;
        fill(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy hideSpy(&box, &QCustomComboBox::hide);
        box.showPopup();
        // Closes the popup's window directly, bypassing hidePopup(). The signal must still come
        // once, and the later hidePopup() on the closed list must not add a second.
        box.view()->window()->QWidget::hide();
        QCOMPARE(hideSpy.count(), 1);
        box.hidePopup();
        QCOMPARE(hideSpy.count(), 1);
    }

    void testPopupWidth()
    {
        QCustomComboBox box;
        fill(box);
        box.resize(100, 30);
        box.setPopupWidth(180);
        QCOMPARE(box.popupWidth(), 180);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QCOMPARE(box.view()->window()->width(), 180);
        box.hidePopup();
        // Zero lifts the fixed width. The maximum must rise above 180 again too, or the earlier
        // setting would go on capping the list.
        box.setPopupWidth(0);
        box.showPopup();
        QVERIFY(box.view()->window()->width() >= box.width());
        QVERIFY(box.view()->window()->maximumWidth() > 180);
        box.hidePopup();
    }

    void testClickOnLineEditOpensList()
    {
        QCustomComboBox box(nullptr, true);
        fill(box);
        // Set before setEditable(true), which creates the line edit, so the flag has to reach a
        // line edit that does not exist yet.
        box.setEnableClickLineEdit(true);
        box.setEditable(true);
        box.lineEdit()->setReadOnly(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy openSpy(&box, &QCustomComboBox::open);
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        QCOMPARE(openSpy.count(), 1);
        box.hidePopup();
    }

    void testClickOnLineEditWithoutFlagKeepsListClosed()
    {
        QCustomComboBox box;
        fill(box);
        box.setEditable(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy openSpy(&box, &QCustomComboBox::open);
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        QCOMPARE(openSpy.count(), 0);
    }
};

QTEST_MAIN(TestQCustomComboBox)
#include "tst_qcustomcombobox.moc"
