#pragma once

#include <QString>
#include <QUrl>

// The web domain the load balancer assigned to this client; empty until known.
class KivLbServerInfo
{
public:
    static QUrl getDomainUrlByLbServer();
    // The domain as text: host[:port], with "https://" in front when
    // withScheme and a "/" at the end when withSlash.
    static QString getDomainUrlByLbServer(bool withScheme, bool withSlash);
    static void setDomainUrlByLbServer(const QUrl &domain);
};
