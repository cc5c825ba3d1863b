/*
 * Builds title bars in dark and light form and checks the generated style sheet, the child
 * geometry, the painted background and the close button's behaviour. Slots ending in _data supply
 * rows, and Qt Test runs the matching slot once per row, reading the columns by name through
 * QFETCH. Each test creates its own bar, so no state passes between them.
 */
#include "frames/KivTitleBar.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestKivTitleBar : public QObject {
    Q_OBJECT

private slots:
    void testStyleSheet_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("pressedImage");
        QTest::newRow("dark") << true << false;
        QTest::newRow("light") << false << true;
    }
    void testStyleSheet()
    {
        QFETCH(bool, dark);
        QFETCH(bool, pressedImage);
        KivTitleBar bar(nullptr, 40, 8, QSize(24, 24), QStringLiteral("Title"), dark);
        const QString sheet = bar.styleSheet();
        QVERIFY(sheet.contains(QLatin1String("border-top-left-radius:8px;border-top-right-radius:8px;")));
        // A leftover %1 would mean the radius was not substituted into every place of the
        // template.
        QVERIFY(!sheet.contains(QLatin1String("%1")));
        QVERIFY(sheet.contains(QLatin1String("QWidget#kivTitleBar{")));
        QVERIFY(sheet.contains(QLatin1String("QLabel#titleLabel{")));
        QVERIFY(sheet.contains(QLatin1String("QPushButton#closeBtn{")));
        // Comparing instead of verifying covers both directions: the light sheet must have the
        // pressed rule and the dark sheet must lack it.
        QCOMPARE(sheet.contains(QLatin1String("QPushButton#closeBtn:pressed")), pressedImage);
        QCOMPARE(bar.objectName(), QStringLiteral("kivTitleBar"));
        QCOMPARE(bar.getCloseBtn()->objectName(), QStringLiteral("closeBtn"));
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Title"));
        QCOMPARE(bar.height(), 40);
        QCOMPARE(bar.getCloseBtn()->size(), QSize(24, 24));
    }

    void testGeometry_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("titleLeft");
        QTest::addColumn<int>("titleTop");
        QTest::addColumn<int>("closeTop");
        QTest::addColumn<int>("closeRightGap");
        QTest::newRow("dark") << true << 12 << 0 << 0 << 6;
        // With the 20 px wide button in a 400 px bar, a right gap of 16 puts the button at x =
        // 364; the dark gap of 6 puts it at x = 374.
        QTest::newRow("light") << false << 30 << 30 << 16 << 16;
    }
    void testGeometry()
    {
        QFETCH(bool, dark);
        QFETCH(int, titleLeft);
        QFETCH(int, titleTop);
        QFETCH(int, closeTop);
        QFETCH(int, closeRightGap);
        KivTitleBar bar(nullptr, 80, 6, QSize(20, 20), QStringLiteral("Title"), dark);
        bar.resize(400, 80);
        bar.show();
        // Child positions are read only once the window is exposed, because layouts settle when
        // the widget is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto *title = bar.findChild<QLabel *>(QStringLiteral("titleLabel"));
        QCOMPARE(title->x(), titleLeft);
        QCOMPARE(title->y(), titleTop);
        QPushButton *close = bar.getCloseBtn();
        QCOMPARE(close->y(), closeTop);
        QCOMPARE(400 - (close->x() + close->width()), closeRightGap);
    }

    void testBackgroundColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("dark") << true << QColor(0x2F, 0x2F, 0x2F);
        QTest::newRow("light") << false << QColor(Qt::white);
    }
    void testBackgroundColour()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        KivTitleBar bar(nullptr, 40, 8, QSize(24, 24), QString(), dark);
        bar.resize(200, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The point is the middle of the 200 x 40 bar; the title is empty, so no glyph can cover
        // the background there.
        QCOMPARE(bar.grab().toImage().pixelColor(100, 20), colour);
    }

    void testCloseClickOnlyReports()
    {
        QWidget owner;
        // The bar is a child of owner, which deletes it when the test ends.
        auto *bar = new KivTitleBar(&owner, 40, 8, QSize(24, 24), QStringLiteral("Title"), true);
        bar->resize(300, 40);
        QSignalSpy clicked(bar, &KivTitleBar::signalCloseBtnClick);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QTest::mouseClick(bar->getCloseBtn(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The click must do no more than emit the signal; hiding or closing is left to whoever
        // listens.
        QVERIFY(owner.isVisible());
        QVERIFY(bar->isVisible());
    }

    void testSetCloseBtnDown()
    {
        KivTitleBar bar(nullptr, 40, 8, QSize(24, 24), QString(), false);
        QPushButton *close = bar.getCloseBtn();
        const QString sheet = close->styleSheet();
        close->setDown(true);
        // Whatever its name suggests, the call has to leave a pressed button released, with the
        // button's own style sheet unchanged.
        bar.setCloseBtnDown();
        QVERIFY(!close->isDown());
        QCOMPARE(close->styleSheet(), sheet);
        QCOMPARE(bar.styleSheet().isEmpty(), false);
    }
};

QTEST_MAIN(TestKivTitleBar)
#include "tst_kivtitlebar.moc"
