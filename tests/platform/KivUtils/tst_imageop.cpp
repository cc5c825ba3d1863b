#include "ImageOp.h"
#include "MessageCapture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <utility>

namespace {

QPixmap filled(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// A picture of the background colour with the given rectangles filled.
QPixmap painted(const QSize &size, const QColor &background,
                std::initializer_list<std::pair<QRect, QColor>> areas)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    for (const auto &[rect, color] : areas)
        painter.fillRect(rect, color);
    painter.end();
    return QPixmap::fromImage(image);
}

QColor pixelAt(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

} // namespace

class TestImageOp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void magicAvatarIsCircle_data();
    void magicAvatarIsCircle();
    void magicAvatarDrawsBorder();
    void magicAvatarOfNullPictureIsTransparent();
    void maskSvgImageDarkensAndOverlays();
    void roundedRectCoursePixmap_data();
    void roundedRectCoursePixmap();
    void invalidTargetsGiveNull();
    void ninePatchKeepsCorners();
    void ninePatchShrinksLargeInsets();
    void ninePatchRejectsBadInput_data();
    void ninePatchRejectsBadInput();

private:
    QTemporaryDir m_dir;
    QString m_ringSvg;
    QString m_squareSvg;
};

void TestImageOp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ringSvg = m_dir.filePath(QStringLiteral("ring.svg"));
    m_squareSvg = m_dir.filePath(QStringLiteral("square.svg"));
    const QByteArray ring = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" "
                            "viewBox=\"0 0 40 40\"><circle cx=\"20\" cy=\"20\" r=\"18\" fill=\"none\" "
                            "stroke=\"#00ff00\" stroke-width=\"4\"/></svg>";
    const QByteArray square = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                              "viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" "
                              "fill=\"#ffffff\"/></svg>";
    for (const auto &[path, data] : {std::pair{m_ringSvg, ring}, std::pair{m_squareSvg, square}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
}

void TestImageOp::magicAvatarIsCircle_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("1.5x") << 1.5;
}

void TestImageOp::magicAvatarIsCircle()
{
    QFETCH(qreal, ratio);
    // A wide source: the middle is kept, so the circle shows the blue half's edge.
    QPixmap source(120, 60);
    source.fill(Qt::red);
    const QPixmap avatar = ImageOp::magicAvatarSvg(source, QSize(40, 40), ratio);
    const int side = qRound(40 * ratio);
    QCOMPARE(avatar.size(), QSize(side, side));
    QCOMPARE(avatar.devicePixelRatio(), ratio);
    QCOMPARE(pixelAt(avatar, 0, 0).alpha(), 0);
    QCOMPARE(pixelAt(avatar, side - 1, side - 1).alpha(), 0);
    QCOMPARE(pixelAt(avatar, side / 2, side / 2), QColor(Qt::red));
    QCOMPARE(pixelAt(avatar, side / 2, 1).alpha(), 255);
}

void TestImageOp::magicAvatarDrawsBorder()
{
    const QPixmap avatar =
        ImageOp::magicAvatarSvg(filled(QSize(40, 40), Qt::red), m_ringSvg, QSize(40, 40), 1.0);
    QCOMPARE(avatar.size(), QSize(40, 40));
    QCOMPARE(pixelAt(avatar, 20, 2), QColor(Qt::green));
    QCOMPARE(pixelAt(avatar, 20, 20), QColor(Qt::red));
    QCOMPARE(pixelAt(avatar, 0, 0).alpha(), 0);
}

void TestImageOp::magicAvatarOfNullPictureIsTransparent()
{
    const QPixmap avatar = ImageOp::magicAvatarSvg(QPixmap(), QSize(24, 24), 2.0);
    QCOMPARE(avatar.size(), QSize(48, 48));
    QCOMPARE(pixelAt(avatar, 24, 24).alpha(), 0);
}

void TestImageOp::maskSvgImageDarkensAndOverlays()
{
    const QPixmap avatar = ImageOp::magicAvatarSvg(filled(QSize(80, 80), Qt::red), QSize(80, 80), 2.0);
    const QPixmap masked = ImageOp::maskSvgImage(avatar, m_squareSvg, QSize(20, 20), 0.2, 2.0);
    QCOMPARE(masked.size(), QSize(160, 160));
    QCOMPARE(masked.devicePixelRatio(), 2.0);
    // Corners outside the circle stay transparent.
    QCOMPARE(pixelAt(masked, 0, 0).alpha(), 0);
    QCOMPARE(pixelAt(masked, 159, 0).alpha(), 0);
    // Inside the circle the red is darkened by 20 % black.
    const QColor darkened = pixelAt(masked, 80, 30);
    QCOMPARE(darkened.alpha(), 255);
    QVERIFY2(qAbs(darkened.red() - 204) <= 2, qPrintable(darkened.name()));
    QCOMPARE(darkened.green(), 0);
    // The white square covers the middle 20 x 20 (40 x 40 pixels).
    QCOMPARE(pixelAt(masked, 80, 80), QColor(Qt::white));
    QCOMPARE(pixelAt(masked, 61, 61), QColor(Qt::white));
    QVERIFY(pixelAt(masked, 58, 80) != QColor(Qt::white));

    QVERIFY(ImageOp::maskSvgImage(QPixmap(), m_squareSvg, QSize(20, 20), 0.2, 1.0).isNull());
}

void TestImageOp::roundedRectCoursePixmap_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("cornerTransparent");

    QTest::newRow("default-radius") << QSizeF(80, 60) << 1.5 << -1 << QSize(120, 90) << true;
    QTest::newRow("radius-12") << QSizeF(80, 80) << 1.0 << 12 << QSize(80, 80) << true;
    QTest::newRow("square-corners") << QSizeF(36, 36) << 2.0 << 0 << QSize(72, 72) << false;
}

void TestImageOp::roundedRectCoursePixmap()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, ratio);
    QFETCH(int, radius);
    QFETCH(QSize, pixels);
    QFETCH(bool, cornerTransparent);

    const QPixmap source = filled(QSize(300, 200), Qt::blue);
    const QPixmap rounded = radius < 0 ? ImageOp::roundedRectCoursePixmap(source, size, ratio)
                                       : ImageOp::roundedRectCoursePixmap(source, size, ratio, radius);
    QCOMPARE(rounded.size(), pixels);
    QCOMPARE(rounded.devicePixelRatio(), ratio);
    const int right = pixels.width() - 1;
    const int bottom = pixels.height() - 1;
    for (const QPoint &corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(pixelAt(rounded, corner.x(), corner.y()).alpha(), cornerTransparent ? 0 : 255);
    QCOMPARE(pixelAt(rounded, pixels.width() / 2, pixels.height() / 2), QColor(Qt::blue));
    QCOMPARE(pixelAt(rounded, 0, pixels.height() / 2).alpha(), 255);
}

void TestImageOp::invalidTargetsGiveNull()
{
    const QPixmap source = filled(QSize(10, 10), Qt::red);
    QVERIFY(ImageOp::magicAvatarSvg(source, QSize(), 1.0).isNull());
    QVERIFY(ImageOp::magicAvatarSvg(source, QSize(10, 10), 0.0).isNull());
    QVERIFY(ImageOp::roundedRectCoursePixmap(source, QSizeF(0, 10), 1.0).isNull());
    QVERIFY(ImageOp::roundedRectCoursePixmap(source, QSizeF(10, 10), -1.0).isNull());
}

void TestImageOp::ninePatchKeepsCorners()
{
    // 30 x 30 source: 10-pixel corners in four colours, edges grey, middle white.
    const QPixmap source = painted(QSize(30, 30), Qt::gray,
                                   {{QRect(0, 0, 10, 10), Qt::red},
                                    {QRect(20, 0, 10, 10), Qt::green},
                                    {QRect(0, 20, 10, 10), Qt::blue},
                                    {QRect(20, 20, 10, 10), Qt::yellow},
                                    {QRect(10, 10, 10, 10), Qt::white}});
    const QPixmap stretched = ImageOp::NinePatch(source, 10, 10, 10, 10, 200, 120);
    QCOMPARE(stretched.size(), QSize(200, 120));
    QCOMPARE(pixelAt(stretched, 0, 0), QColor(Qt::red));
    QCOMPARE(pixelAt(stretched, 9, 9), QColor(Qt::red));
    QCOMPARE(pixelAt(stretched, 199, 0), QColor(Qt::green));
    QCOMPARE(pixelAt(stretched, 190, 9), QColor(Qt::green));
    QCOMPARE(pixelAt(stretched, 0, 119), QColor(Qt::blue));
    QCOMPARE(pixelAt(stretched, 199, 119), QColor(Qt::yellow));
    QCOMPARE(pixelAt(stretched, 10, 10), QColor(Qt::white));
    QCOMPARE(pixelAt(stretched, 189, 109), QColor(Qt::white));
    QCOMPARE(pixelAt(stretched, 100, 60), QColor(Qt::white));
    QCOMPARE(pixelAt(stretched, 100, 5), QColor(Qt::gray));
    QCOMPARE(pixelAt(stretched, 5, 60), QColor(Qt::gray));
}

void TestImageOp::ninePatchShrinksLargeInsets()
{
    const QPixmap source = painted(QSize(30, 30), Qt::white,
                                   {{QRect(0, 0, 10, 30), Qt::red}, {QRect(20, 0, 10, 30), Qt::blue}});
    const QPixmap stretched = ImageOp::NinePatch(source, 10, 0, 10, 0, 10, 30);
    QCOMPARE(stretched.size(), QSize(10, 30));
    QCOMPARE(pixelAt(stretched, 0, 15), QColor(Qt::red));
    QCOMPARE(pixelAt(stretched, 9, 15), QColor(Qt::blue));
}

void TestImageOp::ninePatchRejectsBadInput_data()
{
    QTest::addColumn<QPixmap>("source");
    QTest::addColumn<QList<int>>("args");

    const QPixmap source = filled(QSize(20, 20), Qt::red);
    QTest::newRow("null-source") << QPixmap() << QList<int>{2, 2, 2, 2, 40, 40};
    QTest::newRow("empty-target") << source << QList<int>{2, 2, 2, 2, 0, 40};
    QTest::newRow("negative-inset") << source << QList<int>{-1, 2, 2, 2, 40, 40};
    QTest::newRow("insets-wider-than-source") << source << QList<int>{12, 2, 12, 2, 40, 40};
}

void TestImageOp::ninePatchRejectsBadInput()
{
    QFETCH(QPixmap, source);
    QFETCH(QList<int>, args);
    MessageCapture capture;
    const QPixmap result = ImageOp::NinePatch(source, args[0], args[1], args[2], args[3], args[4], args[5]);
    QVERIFY(result.isNull());
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("ImageOp::NinePatch: invalid arguments")));
}

QTEST_MAIN(TestImageOp)
#include "tst_imageop.moc"
