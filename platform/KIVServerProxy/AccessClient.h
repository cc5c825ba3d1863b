#pragma once

#include <QString>

namespace KV {

// An IPv4 or IPv6 address of the session's connection.
class IPAddress
{
public:
    IPAddress() = default;
    explicit IPAddress(const QString &text) : m_text(text) { }
    QString toString() const { return m_text; }

private:
    QString m_text;
};

// A TCP connection of the session library to its servers.
class TcpClientBase
{
public:
    virtual ~TcpClientBase() = default;
    // The local end of the connection; empty while not connected.
    IPAddress getLocalAddress() const { return m_localAddress; }
    void setLocalAddress(const IPAddress &address) { m_localAddress = address; }

private:
    IPAddress m_localAddress;
};

// The connection to the access server. None exists until the host (or a
// test) installs one; nothing here connects anywhere.
class AccessClient : public TcpClientBase
{
public:
    static AccessClient *getInstance();
    // The client getInstance() returns from now on; nullptr removes it.
    static void setInstance(AccessClient *client);
};

} // namespace KV
