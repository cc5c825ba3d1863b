#include "KivMenuEx.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestKivMenuEx : public QObject
{
    Q_OBJECT

private slots:
    void testExecReturnsAfterClose()
    {
        QWidget owner;
        owner.show();
        auto *menu = new KivMenuEx(false, &owner);
        QCOMPARE(menu->parent(), &owner);
        QAction copy(QStringLiteral("Copy"));
        menu->addActions({&copy});
        QTimer::singleShot(50, menu, &QMenu::close);
        QAction *chosen = menu->exec(owner.mapToGlobal(QPoint(5, 5)), nullptr);
        QCOMPARE(chosen, nullptr);
        QVERIFY(!menu->isVisible());
    }

    void testChosenActionIsTriggered()
    {
        QWidget owner;
        owner.show();
        KivMenuEx menu(true, &owner);
        QAction paste(QStringLiteral("Paste"));
        menu.addActions({&paste});
        QSignalSpy triggered(&paste, &QAction::triggered);
        QTimer::singleShot(50, &menu, [&menu] {
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QAction *chosen = menu.exec(owner.mapToGlobal(QPoint(5, 5)), nullptr);
        QCOMPARE(chosen, &paste);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!menu.isVisible());
    }
};

QTEST_MAIN(TestKivMenuEx)
#include "tst_kivmenuex.moc"
