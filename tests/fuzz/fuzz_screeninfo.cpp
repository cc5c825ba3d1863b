// Feeds arbitrary bytes to the reader of the screen description block and
// lays out the grid it describes, as the viewer does: every value is read as
// the format says and every block lies inside the picture.
#include "screenshare/picture/ScreenInfoBlock.h"
#include "screenshare/picture/ScreenShareReceiver_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What the stream reads at a field: big-endian, 0 once the bytes run out.
quint16 expectedValue(const uint8_t *data, size_t size, int field)
{
    const size_t at = size_t(field) * 2;
    return at + 2 <= size ? quint16((data[at] << 8) | data[at + 1]) : 0;
}

void checkScope(quint16 index, const quint16 *values)
{
    const quint16 width = values[ScreenInfoBlock::Width];
    const quint16 height = values[ScreenInfoBlock::Height];
    const quint16 tileWidth = values[ScreenInfoBlock::TileWidth];
    const quint16 tileHeight = values[ScreenInfoBlock::TileHeight];
    const QRect rect = shareBlockScope(index, width, height, tileWidth, tileHeight);
    if (rect.isEmpty())
        return;
    if (!QRect(0, 0, width, height).contains(rect) || rect.width() > tileWidth || rect.height() > tileHeight)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quint16 values[ScreenInfoBlock::FieldCount] = { 1, 2, 3, 4 };
    const bool read = readScreenInfo(reinterpret_cast<const char *>(data), quint32(size), values);
    if (read != (size != 0))
        abort();
    if (!read) {
        if (values[0] != 1 || values[1] != 2 || values[2] != 3 || values[3] != 4)
            abort();
        return 0;
    }
    for (int field = 0; field < ScreenInfoBlock::FieldCount; ++field) {
        if (values[field] != expectedValue(data, size, field))
            abort();
    }
    // The bytes after the block choose a block index; the first and the last go too.
    checkScope(0, values);
    checkScope(65535, values);
    if (size >= 10)
        checkScope(quint16((data[8] << 8) | data[9]), values);
    return 0;
}
