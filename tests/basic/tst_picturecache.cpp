// Pictures kept for paint code: a new size or device pixel ratio gets a new
// picture, drawn as the source would be drawn directly. The suite runs once
// at scale 1 and once under QT_SCALE_FACTOR=2, where widgets grab at ratio 2.

#include "basic/PictureCache_p.h"
#include "basic/buttons/KivLevelButton.h"
#include "frames/helpers/ShadowWidgetContainer.h"

#include "MessageCapture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The level button cases compare against this same picture, so it has to be the one a newly made
// KivLevelButton draws.
const QString kSvg = QStringLiteral(":/images/microphone_normal.svg");
const QString kPng = QStringLiteral(":/settings/images/settings/volume_slider_handle.png");

// Takes the size in logical units and allocates size times ratio in device pixels: 28 x 22 at
// ratio 1.5 becomes 42 x 33. A new QImage holds undefined pixels, so the fill is needed even for a
// transparent start.
QImage canvas(const QSize &size, qreal ratio, const QColor &fill = Qt::transparent)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before any painter opens on the image, so that painters work in logical coordinates and
    // the same target rectangle serves every ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

// The SVG as drawing it straight onto the device draws it.
QImage directSvg(
    const QString &path, const QSize &size, qreal ratio, const QRect &target, const QColor &fill = Qt::transparent)
{
    QImage image = canvas(size, ratio, fill);
    QPainter painter(&image);
    // The renderer stretches the drawing over the whole target, so the picture's own proportions
    // are not kept. This is the reference that cached pictures are measured against.
    QSvgRenderer(path).render(&painter, QRectF(target));
    return image;
}

// Largest difference of any channel of any pixel; sizes must match.
int difference(const QImage &a, const QImage &b)
{
    // One more than the largest possible channel difference of 255, so a size mismatch fails under
    // whatever tolerance is used.
    if (a.size() != b.size())
        return 256;
    // Both images are brought to one 32-bit format, so each scan line can be read as QRgb.
    // Premultiplied values also make all fully transparent pixels equal, whatever colour they had
    // before.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            most = qMax(most, qAbs(qRed(p[col]) - qRed(q[col])));
            most = qMax(most, qAbs(qGreen(p[col]) - qGreen(q[col])));
            most = qMax(most, qAbs(qBlue(p[col]) - qBlue(q[col])));
            most = qMax(most, qAbs(qAlpha(p[col]) - qAlpha(q[col])));
        }
    }
    return most;
}

// Rounding of the two compositing paths.
constexpr int kTolerance = 2;

QImage grabbed(QWidget &widget)
{
    // The result has the widget's own device pixel ratio, so expected images must be built with
    // devicePixelRatioF() and not with a fixed 1.
    return widget.grab().toImage();
}

QColor windowColour(const QWidget &widget)
{
    // QWidget::grab() paints the window background beneath the widget, so expected pictures start
    // from this colour instead of transparent.
    return widget.palette().color(QPalette::Window);
}

} // namespace

class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void svgFollowsSizeAndRatio_data();
    void svgFollowsSizeAndRatio();
    void scaledFollowsSize();
    void missingFilesDrawNothingQuietly();
    void failedPaintGivesNullPicture();
    void ratioComesFromTheDevice();
    void levelButtonRepaintsAtNewSize();
    void levelButtonPaintedAtRatioTwo();
    void shadowContainerRepaintsAtNewSize();
};

// Each row changes either the size or the ratio and keeps the other, so a cache that ignored one
// of them would return the first picture for the second request and fail.
void TestPictureCache::svgFollowsSizeAndRatio_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<qreal>("firstRatio");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<qreal>("secondRatio");
    QTest::newRow("grown") << QSize(16, 16) << 1.0 << QSize(40, 24) << 1.0;
    QTest::newRow("shrunk") << QSize(40, 24) << 1.0 << QSize(12, 20) << 1.0;
    QTest::newRow("ratio two") << QSize(30, 30) << 1.0 << QSize(30, 30) << 2.0;
    QTest::newRow("ratio back to one") << QSize(30, 30) << 2.0 << QSize(30, 30) << 1.0;
    QTest::newRow("fractional ratio") << QSize(22, 18) << 1.0 << QSize(22, 18) << 1.5;
}

void TestPictureCache::svgFollowsSizeAndRatio()
{
    QFETCH(QSize, first);
    QFETCH(qreal, firstRatio);
    QFETCH(QSize, second);
    QFETCH(qreal, secondRatio);
    const QPoint at(2, 2);
    const auto draw = [&](const QSize &size, qreal ratio) {
        // The canvas is 6 wider and 4 taller than the picture, which is drawn at (2, 2). That
        // leaves a margin of 2 at the left, top and bottom and 4 at the right, where misplaced or
        // oversized drawing shows up as a difference.
        QImage image = canvas(size + QSize(6, 4), ratio);
        QPainter painter(&image);
        renderSvgFile(painter, kSvg, QRect(at, size));
        return image;
    };
    QVERIFY(difference(draw(first, firstRatio), directSvg(kSvg, first + QSize(6, 4), firstRatio, QRect(at, first)))
        <= kTolerance);
    QVERIFY(difference(draw(second, secondRatio), directSvg(kSvg, second + QSize(6, 4), secondRatio, QRect(at, second)))
        <= kTolerance);
    // Asked again, the first picture is still the right one.
    QVERIFY(difference(draw(first, firstRatio), directSvg(kSvg, first + QSize(6, 4), firstRatio, QRect(at, first)))
        <= kTolerance);
}

void TestPictureCache::scaledFollowsSize()
{
    const QImage source(kPng);
    QVERIFY(!source.isNull());
    // The last size repeats the first, so it is requested again after another size of the same
    // file has been made.
    for (const QSize &size : { QSize(20, 20), QSize(44, 30), QSize(20, 20) }) {
        const QPixmap picture = PictureCache::scaled(kPng, size, 1.0);
        QCOMPARE(picture.size(), size);
        QImage expected = canvas(size, 1.0);
        QPainter painter(&expected);
        // The source is first scaled with its proportions kept, then stretched to the full size.
        // For 44 x 30 a square source would become 30 x 30 and then be drawn 44 wide.
        painter.drawImage(
            QRect(QPoint(0, 0), size), source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The painter has to let go of the image before its pixels are compared.
        painter.end();
        QVERIFY(difference(picture.toImage(), expected) <= kTolerance);
    }
    const QPixmap sharp = PictureCache::scaled(kPng, QSize(20, 20), 2.0);
    // QPixmap::size() counts device pixels: 20 units at ratio 2 are 40 pixels, and the ratio set
    // on the pixmap makes it draw 20 units wide again.
    QCOMPARE(sharp.size(), QSize(40, 40));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void TestPictureCache::missingFilesDrawNothingQuietly()
{
    MessageCapture capture;
    // Two rounds, so that a repeated request after a failed one is covered as well as the first.
    for (int i = 0; i < 2; ++i) {
        QImage image = canvas(QSize(20, 20), 1.0);
        QPainter painter(&image);
        renderSvgFile(painter, QStringLiteral(":/no/such/picture.svg"), QRect(0, 0, 20, 20));
        renderSvgFile(painter, QString(), QRect(0, 0, 20, 20));
        painter.end();
        QCOMPARE(image, canvas(QSize(20, 20), 1.0));
    }
    QVERIFY(PictureCache::scaled(QStringLiteral(":/no/such/picture.png"), QSize(8, 8), 1.0).isNull());
    // The file exists here; the zero width alone must lead to a null picture.
    QVERIFY(PictureCache::svg(kSvg, QSize(0, 8), 1.0).isNull());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestPictureCache::failedPaintGivesNullPicture()
{
    int calls = 0;
    // Returning false reports that painting failed. The counter shows how often the cache really
    // called the function.
    const auto refuse = [&calls](QPainter &, const QRect &) {
        ++calls;
        return false;
    };
    QVERIFY(PictureCache::painted(QStringLiteral("test|refused"), QSize(4, 4), 1.0, refuse).isNull());
    // The miss is kept too.
    QVERIFY(PictureCache::painted(QStringLiteral("test|refused"), QSize(4, 4), 1.0, refuse).isNull());
    // Two requests with the same key, size and ratio led to one call, so a failure is remembered
    // and not tried again.
    QCOMPARE(calls, 1);
}

// The ratio is read from the image being painted on, not from the screen, so the results are the
// same whichever scale factor the suite runs under.
void TestPictureCache::ratioComesFromTheDevice()
{
    QImage two = canvas(QSize(4, 4), 2.0);
    QPainter onTwo(&two);
    QCOMPARE(PictureCache::ratioOf(onTwo), 2.0);
    QImage one = canvas(QSize(4, 4), 1.0);
    QPainter onOne(&one);
    QCOMPARE(PictureCache::ratioOf(onOne), 1.0);
}

void TestPictureCache::levelButtonRepaintsAtNewSize()
{
    KivLevelButton button;
    const qreal ratio = button.devicePixelRatioF();
    // Going back to 38 x 38 checks that the picture for 60 x 44 is not reused for the smaller
    // button.
    for (const QSize &size : { QSize(38, 38), QSize(60, 44), QSize(38, 38) }) {
        button.resize(size);
        // The button leaves 3 units free on every side: 38 x 38 gives a 32 x 32 picture at (3, 3),
        // and 60 x 44 gives 54 x 38.
        const QRect area = QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3);
        QVERIFY2(difference(grabbed(button), directSvg(kSvg, size, ratio, area, windowColour(button))) <= kTolerance,
            qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
}

void TestPictureCache::levelButtonPaintedAtRatioTwo()
{
    KivLevelButton button;
    button.resize(38, 38);
    const QRect area(3, 3, 32, 32);
    const QColor window = windowColour(button);
    // The button's own ratio depends on the scale factor of the run. Taking the opposite one below
    // means both ratios are exercised in either run.
    const qreal own = button.devicePixelRatioF();
    QVERIFY(difference(grabbed(button), directSvg(kSvg, button.size(), own, area, window)) <= kTolerance);
    // Rendered into a picture of the other ratio, then grabbed at its own again.
    const qreal other = own == 1.0 ? 2.0 : 1.0;
    QImage target = canvas(button.size(), other, window);
    button.render(&target);
    QVERIFY(difference(target, directSvg(kSvg, button.size(), other, area, window)) <= kTolerance);
    // Grabbing again shows that painting at the other ratio did not displace or spoil the picture
    // for the button's own ratio.
    QVERIFY(difference(grabbed(button), directSvg(kSvg, button.size(), own, area, window)) <= kTolerance);
}

void TestPictureCache::shadowContainerRepaintsAtNewSize()
{
    QWidget panel;
    ShadowWidgetContainer container(&panel, QMargins(8, 8, 8, 8), 0);
    container.setShadowPixmap(kSvg);
    const qreal ratio = container.devicePixelRatioF();
    for (const QSize &size : { QSize(80, 60), QSize(120, 90) }) {
        container.resize(size);
        // The shadow picture covers the whole container; the margins of 8 do not make its target
        // smaller.
        const QImage expected = directSvg(kSvg, size, ratio, QRect(QPoint(0, 0), size), windowColour(container));
        QVERIFY(difference(grabbed(container), expected) <= kTolerance);
    }
}

QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
