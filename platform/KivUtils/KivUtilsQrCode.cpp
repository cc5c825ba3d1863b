/*
 * Encodes the text with libqrencode and writes the module grid as SVG: one background rectangle
 * and a single path for all dark modules. A unique_ptr owns the code and releases it with the
 * library's own function on every return.
 */
#include "KivUtilsQrCode.h"

#include <qrencode.h>

#include <memory>

namespace KivUtils {

QByteArray genQrCode(const QString &text, int margin, const QColor &colour, const QString &background)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return QByteArray();
    // The bytes go in with their count, as 8-bit data; version 0 lets the library choose the
    // smallest code that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(utf8.size(), reinterpret_cast<const unsigned char *>(utf8.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return QByteArray();
    // A negative margin counts as 0. With 21 modules and a margin of 4 the side is 29.
    const int quiet = qMax(margin, 0);
    const int width = code->width;
    const int side = width + 2 * quiet;
    const QColor back(background);
    QByteArray svg;
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(side) + "\" height=\""
        + QByteArray::number(side) + "\" viewBox=\"0 0 " + QByteArray::number(side) + ' ' + QByteArray::number(side)
        + "\" shape-rendering=\"crispEdges\">";
    // A background name that QColor cannot parse falls back to white.
    svg += "<rect width=\"" + QByteArray::number(side) + "\" height=\"" + QByteArray::number(side) + "\" fill=\""
        + (back.isValid() ? back.name() : QStringLiteral("#ffffff")).toLatin1() + "\"/>";
    svg += "<path fill=\"" + colour.name().toLatin1() + "\" d=\"";
    for (int y = 0; y < width; ++y) {
        // Modules are stored row by row. A dark one at column 2 of row 0 with a margin of 4 adds
        // M6 4h1v1h-1z, a unit square.
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each module tells dark from light.
            if (code->data[y * width + x] & 1)
                svg += 'M' + QByteArray::number(x + quiet) + ' ' + QByteArray::number(y + quiet) + "h1v1h-1z";
        }
    }
    svg += "\"/></svg>";
    return svg;
}

} // namespace KivUtils
