#include "classroom/overlays/KivRestartObscurationWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestKivRestartObscurationWidget : public QObject
{
    Q_OBJECT

private slots:
    void followsParentSize();
    void buttonSizesSwitchBack();
    void buttonsSignalAndCoverStays();
    void coverIsTranslucentBlack();
};

void TestKivRestartObscurationWidget::followsParentSize()
{
    QWidget parent;
    auto *cover = new KivRestartObscurationWidget(&parent);
    QCOMPARE(cover->size(), QSize(550, 402));
    parent.resize(1000, 700);
    parent.show();
    QCOMPARE(cover->geometry(), QRect(0, 0, 1000, 700));
    parent.resize(300, 200);
    QCOMPARE(cover->geometry(), QRect(0, 0, 300, 200));
}

void TestKivRestartObscurationWidget::buttonSizesSwitchBack()
{
    QWidget parent;
    parent.resize(800, 600);
    auto *cover = new KivRestartObscurationWidget(&parent);
    parent.show();
    auto *restart = cover->findChild<QToolButton *>(QStringLiteral("toolButton_restart"));
    auto *close = cover->findChild<QToolButton *>(QStringLiteral("toolButton_close"));
    QVERIFY(restart && close);
    cover->updateButtonSize(true);
    QCOMPARE(restart->size(), QSize(150, 150));
    QCOMPARE(close->iconSize(), QSize(120, 120));
    QCOMPARE(close->font().pixelSize(), 20);
    cover->updateButtonSize(false);
    QApplication::processEvents();
    QCOMPARE(restart->size(), QSize(100, 100));
    QCOMPARE(restart->iconSize(), QSize(80, 80));
    QCOMPARE(restart->font().pixelSize(), 14);
    QCOMPARE(close->font().pixelSize(), 14);
    const int gap = close->x() - restart->geometry().right() - 1;
    cover->updateButtonSize(true);
    QApplication::processEvents();
    QCOMPARE(close->x() - restart->geometry().right() - 1, gap + 40);
    QCOMPARE(restart->text(), QStringLiteral("ID_Restart1"));
    QCOMPARE(close->text(), QStringLiteral("ID_Close"));
}

void TestKivRestartObscurationWidget::buttonsSignalAndCoverStays()
{
    QWidget parent;
    parent.resize(800, 600);
    auto *cover = new KivRestartObscurationWidget(&parent);
    parent.show();
    QSignalSpy restart(cover, &KivRestartObscurationWidget::restart);
    QSignalSpy close(cover, &KivRestartObscurationWidget::closeWidget);
    QTest::mouseClick(cover->findChild<QToolButton *>(QStringLiteral("toolButton_restart")), Qt::LeftButton);
    QTest::mouseClick(cover->findChild<QToolButton *>(QStringLiteral("toolButton_restart")), Qt::LeftButton);
    QTest::mouseClick(cover->findChild<QToolButton *>(QStringLiteral("toolButton_close")), Qt::LeftButton);
    QCOMPARE(restart.count(), 2);
    QCOMPARE(close.count(), 1);
    QVERIFY(cover->isVisible());
}

void TestKivRestartObscurationWidget::coverIsTranslucentBlack()
{
    QWidget parent;
    parent.setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    parent.setAutoFillBackground(true);
    parent.resize(400, 300);
    new KivRestartObscurationWidget(&parent);
    parent.show();
    const QColor corner = parent.grab().toImage().pixelColor(5, 5);
    // White under black at 0x66: 255 * (1 - 102 / 255) = 153.
    QVERIFY2(qAbs(corner.red() - 153) <= 1 && qAbs(corner.blue() - 153) <= 1, qPrintable(corner.name()));
}

QTEST_MAIN(TestKivRestartObscurationWidget)
#include "tst_kivrestartobscurationwidget.moc"
