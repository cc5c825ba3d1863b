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

// How the bytes of a pixel format stand to what QImage::pixel reads.
struct PixelBytes {
    enum Kind {
        Walk, // less than a byte a pixel: QImage::pixel only
        Bits, // equal in the masked bits exactly when the pixels are equal
        Confirm // equal bytes are equal pixels; differing bytes may be too
    };
    Kind kind = Walk;
    int size = 0; // bytes a pixel
    QByteArray mask; // per byte of a pixel, the bits QImage::pixel reads
    bool everyBit = false; // the mask keeps every bit: plain byte comparison
};

// The bits of each byte of a pixel that QImage::pixel reads, found by
// flipping each bit over a few backgrounds.
QByteArray readBits(QImage::Format format, int size)
{
    QByteArray mask(size, '\0');
    for (const uchar background : { 0x00, 0x55, 0xaa, 0xff }) {
        QImage base(1, 1, format);
        std::memset(base.bits(), background, size_t(size));
        const QRgb plain = base.pixel(0, 0);
        for (int byte = 0; byte < size; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                QImage flipped = base.copy();
                flipped.bits()[byte] ^= uchar(1 << bit);
                if (flipped.pixel(0, 0) != plain)
                    mask[byte] = char(uchar(mask[byte]) | (1 << bit));
            }
        }
    }
    return mask;
}

PixelBytes pixelBytesOf(QImage::Format format)
{
    PixelBytes layout;
    switch (format) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return layout;
    // Premultiplied alpha, channels wider than 8 bits or a colour table:
    // QImage::pixel maps several byte values to one colour.
    case QImage::Format_Indexed8:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_ARGB8565_Premultiplied:
    case QImage::Format_ARGB6666_Premultiplied:
    case QImage::Format_ARGB8555_Premultiplied:
    case QImage::Format_ARGB4444_Premultiplied:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
        layout.kind = PixelBytes::Confirm;
        break;
    default:
        layout.kind = PixelBytes::Bits;
        break;
    }
    layout.size = QImage(1, 1, format).depth() / 8;
    layout.mask = layout.kind == PixelBytes::Bits ? readBits(format, layout.size) : QByteArray(layout.size, '\xff');
    layout.everyBit = layout.mask.count('\xff') == layout.size;
    return layout;
}

const PixelBytes &pixelBytes(QImage::Format format)
{
    static const std::vector<PixelBytes> layouts = [] {
        std::vector<PixelBytes> all(QImage::NImageFormats);
        for (int f = 0; f < QImage::NImageFormats; ++f)
            all[size_t(f)] = pixelBytesOf(QImage::Format(f));
        return all;
    }();
    return layouts[size_t(format)];
}

// Whether the bytes differ in a bit that the mask keeps, a word at a time.
bool maskedDiffers(const uchar *a, const uchar *b, const uchar *mask, size_t n)
{
    constexpr size_t kBlock = 64;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        quint64 differing = 0;
        for (size_t j = i; j < i + kBlock; j += 8) {
            quint64 x;
            quint64 y;
            quint64 m;
            std::memcpy(&x, a + j, 8);
            std::memcpy(&y, b + j, 8);
            std::memcpy(&m, mask + j, 8);
            differing |= (x ^ y) & m;
        }
        if (differing)
            return true;
    }
    for (; i < n; ++i) {
        if ((a[i] ^ b[i]) & mask[i])
            return true;
    }
    return false;
}

// Compares two pictures of one size and format row span by row span, with
// the verdict of a QImage::pixel walk.
class PictureComparison
{
public:
    PictureComparison(const QImage &previous, const QImage &current) : m_previous(previous), m_current(current)
    {
        if (previous.format() != current.format() || previous.size() != current.size())
            return;
        m_layout = &pixelBytes(current.format());
        // A byte stands for a colour only through the table it indexes.
        if (m_layout->kind == PixelBytes::Walk
            || (current.format() == QImage::Format_Indexed8 && previous.colorTable() != current.colorTable())) {
            m_layout = nullptr;
            return;
        }
        if (!m_layout->everyBit) {
            m_rowMask.resize(size_t(current.width()) * size_t(m_layout->size));
            for (size_t i = 0; i < m_rowMask.size(); ++i)
                m_rowMask[i] = uchar(m_layout->mask.at(int(i % size_t(m_layout->size))));
        }
    }

    // False where only a pixel walk can tell.
    bool byRows() const { return m_layout != nullptr; }
    bool sameFrame() const { return m_previous.constBits() == m_current.constBits(); }

    // Whether anything of row y differs; a differing row of a Confirm
    // format may still hold equal pixels only.
    bool rowMayDiffer(int y) const { return bytesDiffer(y, 0, m_current.width()); }

    bool spanDiffers(int y, int x, int width) const
    {
        if (!bytesDiffer(y, x, width))
            return false;
        if (m_layout->kind != PixelBytes::Confirm)
            return true;
        const int size = m_layout->size;
        const uchar *a = m_previous.constScanLine(y);
        const uchar *b = m_current.constScanLine(y);
        for (int px = x; px < x + width; ++px) {
            if (std::memcmp(a + size_t(px) * size, b + size_t(px) * size, size_t(size)) != 0
                && m_previous.pixel(px, y) != m_current.pixel(px, y))
                return true;
        }
        return false;
    }

private:
    bool bytesDiffer(int y, int x, int width) const
    {
        const size_t offset = size_t(x) * size_t(m_layout->size);
        const size_t length = size_t(width) * size_t(m_layout->size);
        const uchar *a = m_previous.constScanLine(y) + offset;
        const uchar *b = m_current.constScanLine(y) + offset;
        // Equal bytes are the common case and memcmp's the fastest test.
        if (std::memcmp(a, b, length) == 0)
            return false;
        return m_rowMask.empty() || maskedDiffers(a, b, m_rowMask.data() + offset, length);
    }

    const QImage &m_previous;
    const QImage &m_current;
    const PixelBytes *m_layout = nullptr;
    std::vector<uchar> m_rowMask;
};

} // namespace

bool shareTileDiffers(const QImage &previous, const QImage &current, const QRect &rect)
{
    const PictureComparison comparison(previous, current);
    if (comparison.sameFrame())
        return false;
    if (!comparison.byRows())
        return pixelWalkDiffers(previous, current, rect);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (comparison.spanDiffers(y, rect.left(), rect.width()))
            return true;
    }
    return false;
}

std::vector<quint16> changedShareTiles(const QImage &previous, const QImage &current, const ShareTileGrid &grid)
{
    std::vector<quint16> changed;
    const QSize size = current.size();
    const PictureComparison comparison(previous, current);
    if (comparison.sameFrame())
        return changed;
    if (!comparison.byRows()) {
        for (int i = 0; i < grid.count(); ++i) {
            if (pixelWalkDiffers(previous, current, grid.blockRect(size, i)))
                changed.push_back(quint16(i));
        }
        return changed;
    }
    // A whole picture row at a time: an equal row clears every tile it
    // crosses, and only a differing row is looked at tile by tile.
    std::vector<char> marked(grid.columns);
    for (int r = 0; r < grid.rows; ++r) {
        std::fill(marked.begin(), marked.end(), 0);
        int open = grid.columns;
        const int bottom = qMin(size.height(), (r + 1) * grid.tileHeight);
        for (int y = r * grid.tileHeight; y < bottom && open > 0; ++y) {
            // Once a tile of this row is marked, the open tiles alone are read.
            if (open == grid.columns && !comparison.rowMayDiffer(y))
                continue;
            for (int c = 0; c < grid.columns; ++c) {
                if (marked[c])
                    continue;
                const int x = c * grid.tileWidth;
                const int w = c == grid.columns - 1 ? size.width() - x : grid.tileWidth;
                if (comparison.spanDiffers(y, x, w)) {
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
