#pragma once

#include <QString>

class QPixmap;
class QUrl;

namespace KivUtils {

// The script wrapped so that an error in it stays inside the page.
QString catchedJs(const QString &script);

// The path itself when nothing is there yet, else the first free
// "name(n).suffix" next to it; a folder (isFolder) becomes "name(n)".
QString handleSameFileName(const QString &path, bool isFolder = false);

// The picture in Base64 (a "data:...;base64," prefix allowed); null when
// it does not decode.
QPixmap loadFromBase64(const QString &data);

// The value of the query item, fully decoded; empty when there is none.
QString getQueryValueFromUrl(const QUrl &url, const QString &key);

// The address as a log line may show it: scheme, host and path. Queries,
// fragments and user info may carry tokens.
QString loggableAddress(const QUrl &url);

// Whether the text is a whole decimal number.
bool isNumber(const QString &text);

} // namespace KivUtils
