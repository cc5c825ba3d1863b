/*
 * Converts the four picture values to and from their wire form with QDataStream, whose default
 * byte order is big-endian for both directions.
 */
#include "ScreenInfoBlock.h"

#include <QDataStream>

void writeScreenInfo(QByteArray *out, const quint16 values[ScreenInfoBlock::FieldCount])
{
    if (!out || !values)
        return;
    out->clear();
    QDataStream stream(out, QIODevice::WriteOnly);
    for (int i = 0; i < ScreenInfoBlock::FieldCount; ++i)
        stream << values[i];
}

bool readScreenInfo(const char *data, quint32 length, quint16 values[ScreenInfoBlock::FieldCount])
{
    if (!data || length == 0 || !values)
        return false;
    // Capped at eight bytes before the cast to int, so a huge length can't turn negative.
    const QByteArray bytes(data, int(qMin<quint32>(length, ScreenInfoBlock::kSize)));
    QDataStream stream(bytes);
    for (int i = 0; i < ScreenInfoBlock::FieldCount; ++i) {
        quint16 value = 0;
        stream >> value;
        values[i] = value;
    }
    return true;
}
