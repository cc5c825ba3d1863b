// Feeds arbitrary bytes to the reader of the cloud-picture clipboard JSON.
#include "chat/RichClipboardFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const RichClipboard::RichImage image = RichClipboard::readRichImage(json);
    // Oversized input is not parsed at all.
    if (json.size() > RichClipboard::kMaxRichImageBytes && (image.isThumbnail || image.fileId || image.shareUid))
        abort();
    return 0;
}
