#include "screenshare/ScreenShareTiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The comparison as a QImage::pixel walk, the verdict the fast one must give.
bool referenceDiffers(const QImage &a, const QImage &b, const QRect &rect)
{
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
        }
    }
    return false;
}

QImage noise(const QSize &size, QImage::Format format, quint32 seed)
{
    QImage image(size, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.bytesPerLine() / 4; ++x)
            line[x] = random.generate();
    }
    return image;
}

// Sets the byte of pixel (x, y) at the given offset within the pixel.
void poke(QImage &image, int x, int y, int byte, uchar value)
{
    image.scanLine(y)[x * 4 + byte] = value;
}

// The fourth byte of RGB32 (the high byte of 0xffRRGGBB) and of RGBX8888.
int unusedByte(QImage::Format format)
{
    if (format == QImage::Format_RGBX8888)
        return 3;
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
}

} // namespace

class TestScreenShareTiles : public QObject
{
    Q_OBJECT
private slots:
    void gridCutsTheLastColumnAndRow();
    void gridGrowsTilesBeyondTheBlockCount();
    void gridOfEmptyPicture();
    void comparisonAgreesWithPixelWalk_data();
    void comparisonAgreesWithPixelWalk();
    void piecesOfThousandBytes_data();
    void piecesOfThousandBytes();
    void oversizedTileIsReencodedAsJpeg();
    void tileThatFitsKeepsItsFormat();
};

void TestScreenShareTiles::gridCutsTheLastColumnAndRow()
{
    const QSize picture(1920, 1080);
    const ShareTileGrid grid = shareTileGrid(picture, QSize(256, 256));
    QCOMPARE(grid.columns, quint16(8));
    QCOMPARE(grid.rows, quint16(5));
    QVERIFY(!grid.grown);
    QCOMPARE(grid.blockRect(picture, 0), QRect(0, 0, 256, 256));
    QCOMPARE(grid.blockRect(picture, 9), QRect(256, 256, 256, 256));
    QCOMPARE(grid.blockRect(picture, 7), QRect(1792, 0, 128, 256));
    QCOMPARE(grid.blockRect(picture, 39), QRect(1792, 1024, 128, 56));
}

void TestScreenShareTiles::gridGrowsTilesBeyondTheBlockCount()
{
    const ShareTileGrid grid = shareTileGrid(QSize(1920, 1080), QSize(4, 4)); // 480 x 270 = 129600 blocks
    QVERIFY(grid.grown);
    QCOMPARE(grid.tileWidth, quint16(8));
    QCOMPARE(grid.tileHeight, quint16(8));
    QVERIFY(grid.count() <= 65535);
    QCOMPARE(grid.count(), 240 * 135);
}

void TestScreenShareTiles::gridOfEmptyPicture()
{
    QCOMPARE(shareTileGrid(QSize(), QSize(64, 64)).count(), 0);
}

void TestScreenShareTiles::comparisonAgreesWithPixelWalk_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("change");
    const QList<QImage::Format> formats{QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGBX8888,
                                        QImage::Format_RGBA8888, QImage::Format_RGB16};
    const QStringList changes{"identical", "top-left", "top-right", "bottom-left", "bottom-right", "padding"};
    for (QImage::Format format : formats) {
        for (const QString &change : changes)
            QTest::addRow("%d %s", int(format), qPrintable(change)) << int(format) << change;
    }
}

void TestScreenShareTiles::comparisonAgreesWithPixelWalk()
{
    QFETCH(int, format);
    QFETCH(QString, change);
    const QSize size(200, 130);
    const QImage previous = noise(size, QImage::Format_ARGB32, 5).convertToFormat(QImage::Format(format));
    QImage current = previous.copy(); // its own bytes, as a new capture has
    const QHash<QString, QPoint> corners{{"top-left", {0, 0}},
                                         {"top-right", {size.width() - 1, 0}},
                                         {"bottom-left", {0, size.height() - 1}},
                                         {"bottom-right", {size.width() - 1, size.height() - 1}}};
    if (corners.contains(change)) {
        const QPoint p = corners.value(change);
        current.setPixel(p, previous.pixel(p) ^ 0x00808080u);
    } else if (change == "padding" && current.depth() == 32) {
        for (int y = 0; y < size.height(); y += 7)
            poke(current, (y * 13) % size.width(), y, unusedByte(current.format()), 0x5a);
    }

    const ShareTileGrid grid = shareTileGrid(size, QSize(64, 64));
    int differing = 0;
    std::vector<quint16> expectedChanged;
    for (int i = 0; i < grid.count(); ++i) {
        const QRect rect = grid.blockRect(size, i);
        const bool expected = referenceDiffers(previous, current, rect);
        QCOMPARE(shareTileDiffers(previous, current, rect), expected);
        if (expected)
            expectedChanged.push_back(quint16(i));
        differing += expected ? 1 : 0;
    }
    QCOMPARE(changedShareTiles(previous, current, grid), expectedChanged);
    if (corners.contains(change))
        QCOMPARE(differing, 1);
    else if (change == "identical" || format == QImage::Format_RGB32)
        QCOMPARE(differing, 0); // the unused byte of RGB32 does not count
}

void TestScreenShareTiles::piecesOfThousandBytes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("one byte") << 1 << QList<int>{1};
    QTest::newRow("3000") << 3000 << QList<int>{1000, 1000, 1000};
    QTest::newRow("3001") << 3001 << QList<int>{1000, 1000, 1000, 1};
}

void TestScreenShareTiles::piecesOfThousandBytes()
{
    QFETCH(int, bytes);
    QFETCH(QList<int>, sizes);
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        data[i] = char(i * 7);
    const QList<QByteArray> pieces = cutSharePieces(data);
    QList<int> got;
    for (const QByteArray &piece : pieces)
        got << piece.size();
    QCOMPARE(got, sizes);
    QByteArray joined;
    for (const QByteArray &piece : pieces)
        joined += piece;
    QCOMPARE(joined, data);
}

void TestScreenShareTiles::oversizedTileIsReencodedAsJpeg()
{
    const QImage tile = noise(QSize(400, 400), QImage::Format_RGB32, 11); // ~480 kB as PNG
    const ShareTileEncoding encoded = encodeShareTile(tile, QStringLiteral("PNG"), -1);
    QVERIFY(encoded.fallbackQuality >= 0);
    QVERIFY(!encoded.bytes.isEmpty());
    QVERIFY(encoded.bytes.size() <= ShareTiles::kMaxBytes);
    QBuffer buffer;
    buffer.setData(encoded.bytes);
    QCOMPARE(QImageReader(&buffer).format(), QByteArray("jpeg"));
    QCOMPARE(QImage::fromData(encoded.bytes).size(), tile.size());
}

void TestScreenShareTiles::tileThatFitsKeepsItsFormat()
{
    QImage tile(64, 64, QImage::Format_RGB32);
    tile.fill(Qt::darkCyan);
    const ShareTileEncoding encoded = encodeShareTile(tile, QStringLiteral("PNG"), -1);
    QCOMPARE(encoded.fallbackQuality, -1);
    QVERIFY(encoded.bytes.startsWith("\x89PNG"));
    QVERIFY(encodeShareTile(tile, QString(), -1).bytes.isEmpty()); // no format, nothing to send
}

QTEST_GUILESS_MAIN(TestScreenShareTiles)
#include "tst_screensharetiles.moc"
