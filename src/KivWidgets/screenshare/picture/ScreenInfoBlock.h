#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>

// The 8-byte description of a shared picture that travels with every piece:
// four big-endian u16 values.
struct ScreenInfoBlock {
    enum Field { TileWidth, TileHeight, Width, Height, FieldCount };
    static constexpr int kSize = 8;
};

// Replaces *out with the block of the four values (tile width, tile height,
// width and height in device-independent pixels). Does nothing for a null out.
KIVWIDGETS_AUTOTEST_EXPORT void writeScreenInfo(QByteArray *out, const quint16 values[ScreenInfoBlock::FieldCount]);

// False, with values untouched, for null data or length 0. A shorter buffer
// still reads: each value past its end is 0. Bytes after the eighth are ignored.
KIVWIDGETS_AUTOTEST_EXPORT bool readScreenInfo(
    const char *data, quint32 length, quint16 values[ScreenInfoBlock::FieldCount]);
