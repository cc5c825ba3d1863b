#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace common {
namespace util {

// A length and the bytes of one buffer field of a classroom message. The
// bytes are owned, so they stay valid as long as the message lives.
class Binary
{
public:
    Binary() = default;
    explicit Binary(const QByteArray &bytes) : m_bytes(bytes) {}

    const char *data() const { return m_bytes.constData(); }
    quint32 length() const { return quint32(m_bytes.size()); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    QByteArray toByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace util
} // namespace common
