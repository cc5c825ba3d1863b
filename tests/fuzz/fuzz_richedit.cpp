// Feeds arbitrary bytes to the reader of the chat's rich clipboard document
// and checks the bounds it promises the editor.
#include "chat/RichClipboardFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Bytes that are not valid UTF-8 become replacement characters, so the reader still gets a
    // string to parse.
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const RichClipboard::ReadResult result = RichClipboard::read(xml);
    int positions = 0;
    for (const RichClipboard::Element &element : result.elements) {
        // Text counts one position per UTF-16 unit, any other element one: "abc" and one non-text
        // element make 4.
        positions += element.type == RichClipboard::TextElement ? element.text.size() : 1;
        // An empty text element would add no position, so the total could not bound the element
        // count.
        if (element.path.size() > RichClipboard::kMaxPathLength
            || element.filePath.size() > RichClipboard::kMaxPathLength
            || element.fake.size() > RichClipboard::kMaxShortCodeLength
            || element.content.size() > RichClipboard::kMaxMessageDataLength
            || element.extra.size() > RichClipboard::kMaxMessageDataLength
            || (element.type == RichClipboard::TextElement && element.text.isEmpty()))
            abort();
    }
    // Exactly kMaxPositions still passes.
    if (positions > RichClipboard::kMaxPositions)
        abort();
    return 0;
}
