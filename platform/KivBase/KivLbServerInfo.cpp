/*
 * Keeps one process-wide QUrl that the setter replaces and both getters read, so a new domain
 * shows from the next call on.
 */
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

QString KivLbServerInfo::getDomainUrlByLbServer(bool withScheme, bool withSlash)
{
    const QUrl domain = domainUrl();
    if (domain.host().isEmpty())
        return QString();
    // Scheme, path and user info are dropped and an explicit port is kept, as in host:8443.
    QString text = domain.authority(QUrl::FormattingOptions(QUrl::FullyEncoded) | QUrl::RemoveUserInfo);
    if (withScheme)
        text.prepend(QStringLiteral("https://"));
    if (withSlash)
        text.append(QLatin1Char('/'));
    return text;
}

void KivLbServerInfo::setDomainUrlByLbServer(const QUrl &domain)
{
    domainUrl() = domain;
}
