#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The RC4 stream cipher. It only obscures data (RC4 is broken as a cipher);
// enciphering and deciphering are the same operation.
class Rc4
{
public:
    // Starts the key stream of the key afresh; an empty key gives no stream.
    void setKey(const QByteArray &key);
    // The data combined with the next bytes of the key stream.
    QByteArray crypt(const QByteArray &data);
    // The whole file combined with the key stream from its start; empty when
    // the file cannot be read or no key is set.
    QByteArray cryptFile(const QString &path);

private:
    QByteArray m_key;
    std::array<std::uint8_t, 256> m_state {};
    std::uint8_t m_i = 0;
    std::uint8_t m_j = 0;
};
