#include "ScreenShareTiles.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

namespace {

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

bool pixelWalkDiffers(const QImage &previous, const QImage &current, const QRect &rect)
{
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (previous.pixel(x, y) != current.pixel(x, y))
                return true;
        }
    }
    return false;
}

// The bits of a 32-bit pixel that QImage::pixel reads; 0 for formats that
// need the pixel walk.
quint32 significantBits(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32:
    case QImage::Format_RGBX8888: // QImage::pixel reads its fourth byte too
    case QImage::Format_RGBA8888:
        return 0xffffffffu;
    case QImage::Format_RGB32:
        return 0x00ffffffu;
    default:
        return 0;
    }
}

QByteArray encode(const QImage &tile, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    if (!tile.save(&buffer, format, quality))
        return {};
    return bytes;
}

} // namespace

QRect ShareTileGrid::blockRect(const QSize &picture, int index) const
{
    const int r = index / columns;
    const int c = index % columns;
    const int x = c * tileWidth;
    const int y = r * tileHeight;
    const int w = c == columns - 1 ? picture.width() - x : tileWidth;
    const int h = r == rows - 1 ? picture.height() - y : tileHeight;
    return QRect(x, y, w, h);
}

ShareTileGrid shareTileGrid(const QSize &picture, const QSize &tile)
{
    ShareTileGrid grid;
    if (picture.isEmpty())
        return grid;
    qint64 tw = qBound(1, tile.width(), 0xffff);
    qint64 th = qBound(1, tile.height(), 0xffff);
    while (qint64(ceilDiv(picture.width(), int(tw))) * ceilDiv(picture.height(), int(th)) > ShareTiles::kMaxBlocks) {
        tw = qMin<qint64>(tw * 2, 0xffff);
        th = qMin<qint64>(th * 2, 0xffff);
        grid.grown = true;
    }
    grid.tileWidth = quint16(tw);
    grid.tileHeight = quint16(th);
    grid.columns = quint16(ceilDiv(picture.width(), int(tw)));
    grid.rows = quint16(ceilDiv(picture.height(), int(th)));
    return grid;
}

namespace {

// Whether a run of pixels differs in the bits that count.
bool runDiffers(const uchar *a, const uchar *b, int pixels, quint32 mask)
{
    if (std::memcmp(a, b, size_t(pixels) * 4) == 0)
        return false;
    if (mask == 0xffffffffu)
        return true;
    // The run differs somewhere; it counts only outside the unused byte.
    const auto *pa = reinterpret_cast<const quint32 *>(a);
    const auto *pb = reinterpret_cast<const quint32 *>(b);
    for (int x = 0; x < pixels; ++x) {
        if ((pa[x] ^ pb[x]) & mask)
            return true;
    }
    return false;
}

quint32 comparableBits(const QImage &previous, const QImage &current)
{
    return previous.format() == current.format() && previous.size() == current.size()
               ? significantBits(current.format())
               : 0;
}

} // namespace

bool shareTileDiffers(const QImage &previous, const QImage &current, const QRect &rect)
{
    if (previous.constBits() == current.constBits())
        return false; // the same frame
    const quint32 mask = comparableBits(previous, current);
    if (mask == 0)
        return pixelWalkDiffers(previous, current, rect);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (runDiffers(previous.constScanLine(y) + size_t(rect.left()) * 4,
                       current.constScanLine(y) + size_t(rect.left()) * 4, rect.width(), mask))
            return true;
    }
    return false;
}

std::vector<quint16> changedShareTiles(const QImage &previous, const QImage &current, const ShareTileGrid &grid)
{
    std::vector<quint16> changed;
    const QSize size = current.size();
    const quint32 mask = comparableBits(previous, current);
    if (mask == 0) {
        for (int i = 0; i < grid.count(); ++i) {
            if (shareTileDiffers(previous, current, grid.blockRect(size, i)))
                changed.push_back(quint16(i));
        }
        return changed;
    }
    if (previous.constBits() == current.constBits())
        return changed;
    // A whole picture row at a time: an equal row clears every tile it
    // crosses, and only a differing row is looked at tile by tile.
    std::vector<char> marked(grid.columns);
    for (int r = 0; r < grid.rows; ++r) {
        std::fill(marked.begin(), marked.end(), 0);
        int open = grid.columns;
        const int bottom = qMin(size.height(), (r + 1) * grid.tileHeight);
        for (int y = r * grid.tileHeight; y < bottom && open > 0; ++y) {
            const uchar *a = previous.constScanLine(y);
            const uchar *b = current.constScanLine(y);
            if (std::memcmp(a, b, size_t(size.width()) * 4) == 0)
                continue;
            for (int c = 0; c < grid.columns; ++c) {
                if (marked[c])
                    continue;
                const int x = c * grid.tileWidth;
                const int w = c == grid.columns - 1 ? size.width() - x : grid.tileWidth;
                if (runDiffers(a + size_t(x) * 4, b + size_t(x) * 4, w, mask)) {
                    marked[c] = 1;
                    --open;
                }
            }
        }
        for (int c = 0; c < grid.columns; ++c) {
            if (marked[c])
                changed.push_back(quint16(r * grid.columns + c));
        }
    }
    return changed;
}

QList<QByteArray> cutSharePieces(const QByteArray &bytes)
{
    QList<QByteArray> pieces;
    for (int offset = 0; offset < bytes.size(); offset += ShareTiles::kPieceSize)
        pieces.append(bytes.mid(offset, ShareTiles::kPieceSize));
    return pieces;
}

ShareTileEncoding encodeShareTile(const QImage &tile, const QString &format, int quality)
{
    ShareTileEncoding result;
    const QByteArray name = format.toUtf8();
    result.bytes = encode(tile, name.isEmpty() ? nullptr : name.constData(), quality);
    if (result.bytes.size() <= ShareTiles::kMaxBytes)
        return result;
    const bool jpeg = name.compare("jpg", Qt::CaseInsensitive) == 0 || name.compare("jpeg", Qt::CaseInsensitive) == 0;
    const int first = jpeg ? (quality < 0 ? 75 : qMin(quality, 100)) - 10 : 90;
    for (int q = qMax(0, first);; q = qMax(0, q - 10)) {
        result.bytes = encode(tile, "JPG", q);
        result.fallbackQuality = q;
        if (!result.bytes.isEmpty() && result.bytes.size() <= ShareTiles::kMaxBytes)
            return result;
        if (q == 0)
            break;
    }
    result.bytes.clear();
    return result;
}
