#include "frames/leaves/BackgroundColorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(QMargins)

namespace {

QList<QToolButton *> buttons(BackgroundColorBox &box)
{
    return box.findChildren<QToolButton *>();
}

} // namespace

class TestBackgroundColorBox : public QObject
{
    Q_OBJECT

private slots:
    void sizesByDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("none") << int(Qt::NoArrow) << QSize(230, 94) << QMargins(15, 12, 10, 12);
        QTest::newRow("up") << int(Qt::UpArrow) << QSize(137, 170) << QMargins(12, 17, 10, 14);
        QTest::newRow("down") << int(Qt::DownArrow) << QSize(240, 170) << QMargins(15, 15, 10, 15);
        QTest::newRow("left") << int(Qt::LeftArrow) << QSize(240, 170) << QMargins(16, 13, 15, 10);
        QTest::newRow("right") << int(Qt::RightArrow) << QSize(240, 170) << QMargins(15, 13, 16, 10);
    }

    void sizesByDirection()
    {
        QFETCH(int, direction);
        QFETCH(QSize, size);
        QFETCH(QMargins, margins);
        BackgroundColorBox box { Qt::ArrowType(direction) };
        QCOMPARE(box.size(), size);
        QCOMPARE(box.minimumSize(), size);
        QCOMPARE(box.maximumSize(), size);
        QCOMPARE(box.contentsMargins(), margins);
        QCOMPARE(buttons(box).size(), 10);
    }

    void backgroundIsRotatedForTheDirection()
    {
        // The test image is red in its top-left quarter, blue elsewhere.
        BackgroundColorBox right(Qt::RightArrow);
        const QImage r = right.grab().toImage();
        QCOMPARE(r.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(r.pixelColor(r.width() - 3, r.height() - 3), QColor(Qt::blue));

        BackgroundColorBox left(Qt::LeftArrow);
        const QImage l = left.grab().toImage();
        QCOMPARE(l.pixelColor(3, 3), QColor(Qt::blue));
        QCOMPARE(l.pixelColor(l.width() - 3, l.height() - 3), QColor(Qt::red));

        // Down turns the image a quarter clockwise: red goes to the top right.
        BackgroundColorBox down(Qt::DownArrow);
        const QImage d = down.grab().toImage();
        QCOMPARE(d.pixelColor(d.width() - 3, 3), QColor(Qt::red));
        QCOMPARE(d.pixelColor(3, 3), QColor(Qt::blue));
    }

    void clickEmitsColourAfterHiding()
    {
        BackgroundColorBox box;
        box.show();
        QSignalSpy spy(&box, &BackgroundColorBox::colorChanged);
        bool hiddenAtSignal = false;
        connect(&box, &BackgroundColorBox::colorChanged, this, [&] { hiddenAtSignal = !box.isVisible(); });
        QToolButton *fourth = buttons(box).at(3);
        QTest::mouseClick(fourth, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 16777215);
        QVERIFY(hiddenAtSignal);
        QVERIFY(fourth->isChecked());
        QCOMPARE(box.getSelectedColor(), 0xFFFFFF);
    }

    void setColorTakesAnId()
    {
        BackgroundColorBox box(Qt::UpArrow, nullptr, BackgroundColorBox::Light);
        box.show();
        // The light folder's images are smaller than the nine-patch margins.
        QVERIFY(!box.grab().isNull());
        QSignalSpy spy(&box, &BackgroundColorBox::colorChanged);
        box.setColor(8);
        QVERIFY(buttons(box).at(8)->isChecked());
        QVERIFY(!box.isVisible());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 7773878);
        QCOMPARE(box.getSelectedColor(), 0x769EB6);
    }

    void outOfRangeIdsAndNoSelection()
    {
        BackgroundColorBox box;
        QCOMPARE(box.getSelectedColor(), -1);
        box.show();
        QSignalSpy spy(&box, &BackgroundColorBox::colorChanged);
        box.setColor(10);
        box.setColor(-1);
        QCOMPARE(spy.size(), 0);
        QVERIFY(box.isVisible());
    }

    void leavingHides()
    {
        BackgroundColorBox box;
        box.show();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&box, &leave);
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestBackgroundColorBox)
#include "tst_backgroundcolorbox.moc"
