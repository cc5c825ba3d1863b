/*
 * Divides by 1024 until the value drops below it or TB is reached, then trims the decimals.
 */
#include "KivUtilsFile.h"

namespace KivUtils {

QString transformFileSize(qint64 bytes)
{
    static const char *const units[] = { "B", "KB", "MB", "GB", "TB" };
    double value = double(qMax<qint64>(0, bytes));
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    QString number = QString::number(value, 'f', unit == 0 ? 0 : 2);
    // Only text with a point is trimmed: 100 bytes keep their zeros, while 2048 goes from 2.00 to
    // 2KB.
    if (number.contains(QLatin1Char('.'))) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    return number + QLatin1String(units[unit]);
}

} // namespace KivUtils
