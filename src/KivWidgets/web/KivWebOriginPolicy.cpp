/*
 * Decides whether a page's address is one the client answers, and gives the same rules as a list
 * for the browser's web channel. The web origins are gathered from the engine, the load balancer
 * and the settings, and kept until currentSources differs from the stored snapshot. Local folders
 * come from allowLocalPage and belong to one policy object. isTrusted also keeps its last verdict,
 * which is dropped when the origins are read again or a local page is allowed.
 */
#include "KivWebOriginPolicy.h"

#include "CoreEngine.h"
#include "KivLbServerInfo.h"
#include "KivLogging_p.h"
#include "KivSettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

const QString KivWebOriginPolicy::kAllowListSettingKey = QStringLiteral("WebConfigTrustedOrigins");

namespace {

const QString kResourceScheme = QStringLiteral("qrc");

QString folderOf(const QUrl &localPage)
{
    return QDir::cleanPath(QFileInfo(localPage.toLocalFile()).absolutePath());
}

// The added slash keeps neighbours out: "/app" holds "/app/a.html" but not "/apple/a.html". A root
// folder already ends in a slash and gets no second one.
bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

QString KivWebOriginPolicy::originOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return QString();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    const int port = url.port(defaultPort);
    QString origin = scheme + QStringLiteral("://") + url.host(QUrl::FullyEncoded).toLower();
    if (port != defaultPort)
        origin += QLatin1Char(':') + QString::number(port);
    return origin;
}

QStringList KivWebOriginPolicy::serviceOrigins()
{
    const KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    QStringList origins;
    auto add = [&origins](const QString &origin) {
        if (!origin.isEmpty() && !origins.contains(origin))
            origins.append(origin);
    };
    add(originOf(engine->apiServerAddress()));
    add(originOf(engine->staticServerAddress()));
    add(originOf(engine->webServerAddress()));
    add(originOf(KivLbServerInfo::getDomainUrlByLbServer()));
    const QStringList extra = KivSettings::instance()->getSetting(kAllowListSettingKey).toStringList();
    for (const QString &entry : extra) {
        const QUrl url(entry.trimmed(), QUrl::StrictMode);
        const QString origin = originOf(url);
        // An entry must be a bare origin; one with a path, query, fragment or user name is skipped
        // as a whole, not cut down to its host.
        if (origin.isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery()
            || url.hasFragment() || !url.userInfo().isEmpty()) {
            qCWarning(lcKivWeb) << "KivWebOriginPolicy: ignored trusted origin" << entry;
            continue;
        }
        add(origin);
    }
    return origins;
}

bool KivWebOriginPolicy::Sources::operator==(const Sources &other) const
{
    return engine == other.engine && settingsRevision == other.settingsRevision && apiServer == other.apiServer
        && staticServer == other.staticServer && webServer == other.webServer && lbDomain == other.lbDomain;
}

KivWebOriginPolicy::Sources KivWebOriginPolicy::currentSources()
{
    const KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    return Sources { engine, engine->apiServerAddress(), engine->staticServerAddress(), engine->webServerAddress(),
        KivLbServerInfo::getDomainUrlByLbServer(), KivSettings::revision() };
}

const QStringList &KivWebOriginPolicy::trustedOrigins() const
{
    Sources sources = currentSources();
    if (!m_originsRead || !(sources == m_sources)) {
        m_origins = serviceOrigins();
        m_sources = std::move(sources);
        m_originsRead = true;
        // The stored verdict rested on the old origins, so it goes with them.
        m_lastUrl.clear();
    }
    return m_origins;
}

void KivWebOriginPolicy::allowLocalPage(const QUrl &url)
{
    if (!url.isLocalFile())
        return;
    const QString folder = folderOf(url);
    if (!m_localFolders.contains(folder))
        m_localFolders.append(folder);
    // A page refused before its folder was added must be judged again.
    m_lastUrl.clear();
}

bool KivWebOriginPolicy::isTrusted(const QUrl &url) const
{
    // Every call checks; only what the check reads is kept between calls.
    const QStringList &origins = trustedOrigins();
    // The empty test matters: a cleared m_lastUrl equals an empty address, which would otherwise
    // pick up the outdated verdict.
    if (!m_lastUrl.isEmpty() && url == m_lastUrl)
        return m_lastTrusted;
    m_lastTrusted = isTrustedBy(url, origins);
    m_lastUrl = url;
    return m_lastTrusted;
}

bool KivWebOriginPolicy::isTrustedBy(const QUrl &url, const QStringList &origins) const
{
    if (!url.isValid())
        return false;
    if (url.scheme().compare(kResourceScheme, Qt::CaseInsensitive) == 0)
        return true;
    if (url.isLocalFile()) {
        // Resolving ".." first makes "/app/../other/a.html" count as "/other/a.html", which lies
        // outside "/app".
        const QString path = QDir::cleanPath(url.toLocalFile());
        for (const QString &folder : m_localFolders) {
            if (isInside(path, folder))
                return true;
        }
        return false;
    }
    const QString origin = originOf(url);
    return !origin.isEmpty() && origins.contains(origin);
}

QStringList KivWebOriginPolicy::channelAllowList() const
{
    QStringList list { kResourceScheme + QLatin1Char(':') };
    for (const QString &folder : m_localFolders) {
        QString prefix = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
        // The closing slash ends the folder name, so an entry for "/app" is not also the beginning
        // of "/apple".
        if (!prefix.endsWith(QLatin1Char('/')))
            prefix += QLatin1Char('/');
        list.append(prefix);
    }
    list.append(trustedOrigins());
    return list;
}
