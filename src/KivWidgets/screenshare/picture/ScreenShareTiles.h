#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The block grid of one picture. Tiles grow (doubling) when the picture
// would need more blocks than a u16 block count carries.
struct KIVWIDGETS_AUTOTEST_EXPORT ShareTileGrid {
    quint16 tileWidth = 0;
    quint16 tileHeight = 0;
    quint16 columns = 0;
    quint16 rows = 0;
    bool grown = false;

    int count() const { return int(columns) * int(rows); }
    // Row by row from the top left; the last column and row are cut to the picture.
    QRect blockRect(const QSize &picture, int index) const;
};

struct ShareTileEncoding {
    QByteArray bytes; // empty when the tile cannot be sent
    int fallbackQuality = -1; // the JPEG quality used when the tile had to be re-encoded
};

namespace ShareTiles {
constexpr int kPieceSize = 1000;
constexpr int kMaxPieces = 255; // piece count and index travel as u8
constexpr int kMaxBlocks = 65535; // block count travels as u16
constexpr int kMaxBytes = kPieceSize * kMaxPieces;
} // namespace ShareTiles

KIVWIDGETS_AUTOTEST_EXPORT ShareTileGrid shareTileGrid(const QSize &picture, const QSize &tile);

// Whether the rectangle differs between two pictures of one size, with the
// verdict of a QImage::pixel walk. Pictures of one format are compared row
// by row on their read-only scan lines, bits that QImage::pixel does not
// read (the unused byte of RGB32) masked out; where several byte values give
// one colour (premultiplied alpha, wide channels, a colour table) a byte
// difference is confirmed through QImage::pixel.
KIVWIDGETS_AUTOTEST_EXPORT bool shareTileDiffers(const QImage &previous, const QImage &current, const QRect &rect);

// The indexes of the grid's blocks that differ, in index order, with the
// verdicts of shareTileDiffers; an equal picture row is read only once.
KIVWIDGETS_AUTOTEST_EXPORT std::vector<quint16> changedShareTiles(
    const QImage &previous, const QImage &current, const ShareTileGrid &grid);

// Cuts encoded bytes into pieces of 1000 bytes, the last one shorter.
KIVWIDGETS_AUTOTEST_EXPORT QList<QByteArray> cutSharePieces(const QByteArray &bytes);

// Encodes one tile as format at quality. A result too big for the 255 pieces
// a block may have is encoded again as JPEG at falling quality until it fits.
KIVWIDGETS_AUTOTEST_EXPORT ShareTileEncoding encodeShareTile(const QImage &tile, const QString &format, int quality);
