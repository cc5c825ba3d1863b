#include "KivLbServerInfo.h"

namespace {

QUrl &domainUrl()
{
    static QUrl url;
    return url;
}

} // namespace

QUrl KivLbServerInfo::getDomainUrlByLbServer()
{
    return domainUrl();
}

void KivLbServerInfo::setDomainUrlByLbServer(const QUrl &domain)
{
    domainUrl() = domain;
}
