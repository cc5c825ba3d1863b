#pragma once

#include <QUrl>

// The web domain the load balancer assigned to this client; empty until known.
class KivLbServerInfo
{
public:
    static QUrl getDomainUrlByLbServer();
    static void setDomainUrlByLbServer(const QUrl &domain);
};
