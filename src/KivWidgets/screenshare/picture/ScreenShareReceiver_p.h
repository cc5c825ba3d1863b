#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QtGlobal>

// Where block index goes in a picture of width x height cut into tiles,
// row by row from the top left, the last column and row cut to the picture.
// Empty when the index lies outside the picture or a size is 0.
KIVWIDGETS_AUTOTEST_EXPORT QRect shareBlockScope(
    quint16 index, quint16 width, quint16 height, quint16 tileWidth, quint16 tileHeight);

struct ShareTileDecoding {
    QImage image; // null when the bytes did not decode or were too big
    bool oversized = false; // the picture is larger than the limit
};

// Decodes one block, the format taken from the data. A picture larger than
// limit is refused before its pixels are read whenever the header tells.
KIVWIDGETS_AUTOTEST_EXPORT ShareTileDecoding decodeShareTile(const QByteArray &bytes, const QSize &limit);
