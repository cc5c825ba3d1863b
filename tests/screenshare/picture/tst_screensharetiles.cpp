#include "screenshare/picture/ScreenShareTiles.h"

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
    image.scanLine(y)[x * (image.depth() / 8) + byte] = value;
}

// The fourth byte of RGB32 (the high byte of 0xffRRGGBB), the last of any
// other pixel of whole bytes.
int lastByte(QImage::Format format, int depth)
{
    if (format == QImage::Format_RGB32 && QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return 0;
    return depth / 8 - 1;
}

// Another colour, or another index, at p.
void changePixel(QImage &image, const QPoint &p)
{
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
        image.setPixel(p, image.pixelIndex(p) ^ 1);
    else if (image.format() == QImage::Format_Indexed8)
        image.setPixel(p, uint((image.pixelIndex(p) + 1) % image.colorCount()));
    else
        image.setPixel(p, image.pixel(p) ^ 0x80808080u);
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
    const QStringList changes { "identical", "top-left", "top-right", "bottom-left", "bottom-right", "last byte",
        "stray bytes", "other colour table" };
    for (int format = QImage::Format_Mono; format < QImage::NImageFormats; ++format) {
        for (const QString &change : changes)
            QTest::addRow("%d %s", format, qPrintable(change)) << format << change;
    }
}

void TestScreenShareTiles::comparisonAgreesWithPixelWalk()
{
    QFETCH(int, format);
    QFETCH(QString, change);
    const QSize size(200, 130);
    const QImage previous = noise(size, QImage::Format_ARGB32, 5).convertToFormat(QImage::Format(format));
    QImage current = previous.copy(); // its own bytes, as a new capture has
    const QHash<QString, QPoint> corners { { "top-left", { 0, 0 } }, { "top-right", { size.width() - 1, 0 } },
        { "bottom-left", { 0, size.height() - 1 } }, { "bottom-right", { size.width() - 1, size.height() - 1 } } };
    const int depth = current.depth();
    if (corners.contains(change)) {
        changePixel(current, corners.value(change));
    } else if (change == "last byte" && depth >= 8) {
        for (int y = 0; y < size.height(); y += 7)
            poke(current, (y * 13) % size.width(), y, lastByte(current.format(), depth), 0x5a);
    } else if (change == "stray bytes") {
        // Any byte of a pixel: premultiplied pixels of alpha 0 and channels
        // wider than 8 bits take some of them without another colour.
        QRandomGenerator random(format);
        const int rowBytes = (size.width() * depth + 7) / 8;
        for (int i = 0; i < 40; ++i)
            current.scanLine(int(random.bounded(size.height())))[random.bounded(rowBytes)]
                ^= uchar(1 << random.bounded(8));
    } else if (change == "other colour table" && current.colorCount() > 0) {
        QVector<QRgb> table = current.colorTable();
        table.append(qRgb(1, 2, 3)); // an entry no pixel uses
        current.setColorTable(table);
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
    else if (change == "identical" || change == "other colour table"
        || (change == "last byte" && format == QImage::Format_RGB32))
        QCOMPARE(differing, 0); // the unused byte of RGB32 does not count
    else if (change == "stray bytes" && (format == QImage::Format_ARGB32 || format == QImage::Format_RGB888))
        QVERIFY(differing > 0);
}

void TestScreenShareTiles::piecesOfThousandBytes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("empty") << 0 << QList<int> {};
    QTest::newRow("one byte") << 1 << QList<int> { 1 };
    QTest::newRow("3000") << 3000 << QList<int> { 1000, 1000, 1000 };
    QTest::newRow("3001") << 3001 << QList<int> { 1000, 1000, 1000, 1 };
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
