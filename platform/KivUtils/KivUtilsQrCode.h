#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace KivUtils {

// The QR code of the text (UTF-8, error correction level M) as SVG bytes: one
// unit per module, a quiet zone of margin modules, dark modules in colour on a
// background of the colour named by background. Empty bytes when the text cannot
// be encoded (empty, or too long for a QR code).
QByteArray genQrCode(const QString &text, int margin, const QColor &colour, const QString &background);

} // namespace KivUtils
