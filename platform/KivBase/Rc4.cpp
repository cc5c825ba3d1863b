/*
 * Generates the RC4 key stream and XORs data with it. setKey() builds the state that crypt() then
 * advances, so calls in a row continue one stream: 10 bytes and then 5 give the same output as 15
 * at once.
 */
#include "Rc4.h"

#include <QFile>

#include <utility>

void Rc4::setKey(const QByteArray &key)
{
    m_key = key;
    m_i = 0;
    m_j = 0;
    for (int n = 0; n < 256; ++n)
        m_state[n] = std::uint8_t(n);
    if (key.isEmpty())
        return;
    std::uint8_t j = 0;
    for (int n = 0; n < 256; ++n) {
        j = std::uint8_t(j + m_state[n] + std::uint8_t(key.at(n % key.size())));
        std::swap(m_state[n], m_state[j]);
    }
}

QByteArray Rc4::crypt(const QByteArray &data)
{
    if (m_key.isEmpty())
        return QByteArray();
    QByteArray out(data.size(), Qt::Uninitialized);
    for (int n = 0; n < data.size(); ++n) {
        m_i = std::uint8_t(m_i + 1);
        m_j = std::uint8_t(m_j + m_state[m_i]);
        std::swap(m_state[m_i], m_state[m_j]);
        const std::uint8_t k = m_state[std::uint8_t(m_state[m_i] + m_state[m_j])];
        out[n] = char(std::uint8_t(data.at(n)) ^ k);
    }
    return out;
}

QByteArray Rc4::cryptFile(const QString &path)
{
    QFile file(path);
    if (m_key.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Rewinds the stream, so earlier crypt() calls do not affect the result; a later crypt()
    // continues after the file's bytes.
    setKey(m_key);
    return crypt(file.readAll());
}
