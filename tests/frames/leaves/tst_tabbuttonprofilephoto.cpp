/*
 * Checks a tab button with an underline and a round of behaviour for a profile picture button with
 * a badge, using size hints, grabbed images and simulated clicks. The picture widget is 5 pixels
 * larger than its picture both ways, and an 18 x 18 badge sits in its bottom-right corner. Clicks,
 * cursor shape and painting are all checked against those two rectangles, so the probe points
 * depend on the picture size set beforehand.
 */
#include "frames/leaves/KivProfilePhotoWidget.h"
#include "frames/leaves/KivTabButton.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// At 100 x 100 it differs from the sizes the widget scales to, so a scaled copy can be told from
// the source.
QPixmap solid(const QColor &color)
{
    QPixmap pixmap(100, 100);
    pixmap.fill(color);
    return pixmap;
}

// Expected widths are measured in bold although the buttons in the size test are not checked, so
// the hint leaves room for bold text.
int boldAdvance(const QWidget &w, const QString &text)
{
    QFont bold = w.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}

} // namespace

class TestTabButtonProfilePhoto : public QObject
{
    Q_OBJECT

private slots:
    void tabDefaults()
    {
        KivTabButton button(QStringLiteral("Lessons"));
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QVERIFY(button.isFontBoldChangeEnabled());
        button.setEnableFontBoldChange(false);
        QVERIFY(!button.isFontBoldChangeEnabled());
    }

    // "fixed" means that the underline keeps its own width. Otherwise the width given here plays
    // no part in the hint.
    void tabSizeHint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("underLineWidth");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("full width") << QStringLiteral("Homework") << 28 << false;
        QTest::newRow("fixed, text wider") << QStringLiteral("Homework") << 10 << true;
        QTest::newRow("fixed, underline wider") << QStringLiteral("A") << 200 << true;
    }

    void tabSizeHint()
    {
        QFETCH(QString, text);
        QFETCH(int, underLineWidth);
        QFETCH(bool, fixed);
        KivTabButton button(text);
        button.resize(80, 33);
        button.setUnderLineSize(QSize(underLineWidth, 2), fixed);
        const int advance = boldAdvance(button, text);
        // With "A" and a fixed underline of 200 the hint is 200 + 15 = 215 wide. The height is
        // simply the button's current one, 33, while its current width of 80 is ignored.
        const int expected = fixed ? qMax(underLineWidth, advance) + 15 : advance + 2;
        QCOMPARE(button.sizeHint(), QSize(expected, 33));
    }

    void tabUnderline_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("unchecked") << false << true << -1 << -1;
        // A line of 40 in a button of 100 runs from 29 to 68, one pixel left of the exact centre.
        QTest::newRow("fixed 40") << true << true << 29 << 68;
        QTest::newRow("full width") << true << false << 0 << 99;
    }

    void tabUnderline()
    {
        QFETCH(bool, checked);
        QFETCH(bool, fixed);
        QFETCH(int, left);
        QFETCH(int, right);
        KivTabButton button;
        // A flat white style keeps the platform's own button frame out of the picture, so red can
        // come only from the underline.
        button.setStyleSheet(QStringLiteral("QPushButton { border: none; background: white; }"));
        button.setCheckable(true);
        button.setChecked(checked);
        button.resize(100, 30);
        button.setUnderLineColor(Qt::red);
        button.setUnderLineSize(QSize(40, 3), fixed);
        const QImage image = button.grab().toImage();
        auto isRed = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
        // The unchecked row has no valid left and right, so it has to return before they are used
        // as coordinates.
        if (!checked) {
            for (int x = 0; x < 100; ++x)
                QVERIFY(!isRed(x, 27));
            return;
        }
        // A 3 pixel line in a height of 30 covers rows 26 to 28, leaving one free row below it.
        for (int y = 26; y <= 28; ++y) {
            QVERIFY(isRed(left, y));
            QVERIFY(isRed(right, y));
        }
        QVERIFY(!isRed(left, 25));
        QVERIFY(!isRed(left, 29));
        // At full width the neighbouring pixel would lie outside the image, so it is probed only
        // where it exists.
        if (left > 0)
            QVERIFY(!isRed(left - 1, 27));
        if (right < 99)
            QVERIFY(!isRed(right + 1, 27));
    }

    void photoSizes_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("widget");
        QTest::newRow("default") << QSize(36, 36) << QSize(41, 41);
        QTest::newRow("60 x 40") << QSize(60, 40) << QSize(65, 45);
    }

    void photoSizes()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, widget);
        KivProfilePhotoWidget photo;
        photo.setCurrentImageSize(image.width(), image.height());
        // Size, minimum and maximum agree, so a layout cannot stretch the widget.
        QCOMPARE(photo.size(), widget);
        QCOMPARE(photo.minimumSize(), widget);
        QCOMPARE(photo.maximumSize(), widget);
    }

    // With a 60 x 40 picture the widget is 65 x 45 and the badge runs from (47, 27) to (64, 44).
    // The last two points lie inside the widget but in neither rectangle.
    void photoPressAreas_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("emits");
        QTest::newRow("picture") << QPoint(10, 10) << true;
        QTest::newRow("picture edge") << QPoint(59, 39) << true;
        QTest::newRow("badge top-left") << QPoint(47, 27) << true;
        QTest::newRow("badge bottom-right") << QPoint(64, 44) << true;
        QTest::newRow("right of picture, above badge") << QPoint(62, 10) << false;
        QTest::newRow("below picture, left of badge") << QPoint(10, 43) << false;
    }

    void photoPressAreas()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, emits);
        KivProfilePhotoWidget photo; // without a picture it still takes presses
        photo.setCurrentImageSize(60, 40);
        QSignalSpy image(&photo, &KivProfilePhotoWidget::clickedImage);
        QSignalSpy clicked(&photo, &QToolButton::clicked);
        QTest::mouseClick(&photo, Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(image.size(), emits ? 1 : 0);
        // The widget reports hits through its own signal; the inherited clicked() stays silent and
        // the button is not left down.
        QCOMPARE(clicked.size(), 0);
        QVERIFY(!photo.isDown());
    }

    void photoCursorFollowsAreas()
    {
        KivProfilePhotoWidget photo;
        photo.show();
        QTest::mouseMove(&photo, QPoint(10, 10));
        QTRY_COMPARE(photo.cursor().shape(), Qt::PointingHandCursor);
        // For the default 36 x 36 picture x = 39 is right of it, and y = 5 is above the badge,
        // which starts at 23.
        QTest::mouseMove(&photo, QPoint(39, 5));
        QTRY_COMPARE(photo.cursor().shape(), Qt::ArrowCursor);
    }

    void notEditableTakesNoPresses()
    {
        KivProfilePhotoWidget photo;
        // This disables the whole widget, and Qt delivers no mouse presses to a disabled one.
        photo.setEditable(false);
        QVERIFY(!photo.isEnabled());
        QSignalSpy image(&photo, &KivProfilePhotoWidget::clickedImage);
        QTest::mouseClick(&photo, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(image.size(), 0);
    }

    void photoPaintsPictureAndBadge()
    {
        KivProfilePhotoWidget photo;
        QImage empty(photo.size(), QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        photo.render(&empty, QPoint(), QRegion(), QWidget::DrawChildren);
        // Without a picture nothing is painted, the badge included, so each pixel keeps its
        // transparent fill.
        for (int x = 0; x < empty.width(); ++x)
            for (int y = 0; y < empty.height(); ++y)
                QCOMPARE(empty.pixelColor(x, y).alpha(), 0);

        photo.setCurrentPixmap(solid(Qt::red));
        QImage painted = photo.grab().toImage();
        QCOMPARE(painted.pixelColor(18, 18), QColor(Qt::red));
        // The test badge is a blue square over the badge rectangle (23, 23, 18, 18).
        QCOMPARE(painted.pixelColor(32, 32), QColor(0x3d, 0x7e, 0xff));

        photo.setEditable(false);
        painted = photo.grab().toImage();
        QCOMPARE(painted.pixelColor(18, 18), QColor(Qt::red));
        // This point is inside the badge rectangle but beyond the picture's edge at 35.
        QVERIFY(painted.pixelColor(38, 38) != QColor(0x3d, 0x7e, 0xff));
    }

    // With true as second argument the picture is stored as source but getCurrentPixmap() stays
    // null. After the call with 4 it returns a copy scaled to the picture size, and a later call
    // with true does not reset that.
    void currentPixmapOnlyAfterCustomPicture()
    {
        KivProfilePhotoWidget photo;
        photo.setCurrentPixmap(solid(Qt::gray), true);
        QVERIFY(photo.getCurrentPixmap().isNull());
        QCOMPARE(photo.getSrcPixmap(false).size(), QSize(100, 100));
        photo.setCurrentPixmap(solid(Qt::green), 4);
        QCOMPARE(photo.getCurrentPixmap().size(), QSize(36, 36));
        photo.setCurrentPixmap(solid(Qt::gray), true); // stays set once set
        QVERIFY(!photo.getCurrentPixmap().isNull());
        // The pixmap may hold more device pixels on a high-density screen; dividing by the ratio
        // gives the logical size of 80 x 80.
        QCOMPARE(photo.getSrcPixmap(true).size() / photo.getSrcPixmap(true).devicePixelRatio(), QSize(80, 80));
    }
};

QTEST_MAIN(TestTabButtonProfilePhoto)
#include "tst_tabbuttonprofilephoto.moc"
