#pragma once

#include <QString>

namespace KivUtils {

// The script wrapped so that an error in it stays inside the page.
QString catchedJs(const QString &script);

// The path itself when nothing is there yet, else the first free
// "name(n).suffix" next to it.
QString handleSameFileName(const QString &path);

// Whether the text is a whole decimal number.
bool isNumber(const QString &text);

} // namespace KivUtils
