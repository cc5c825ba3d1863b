#pragma once

#include "kivwidgets_global.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// Which pages the bridges of one web view answer: the service's own hosts,
// the load-balanced web domain, extra origins from the setting
// "WebConfigTrustedOrigins" (a list of "https://host[:port]"), resource pages
// (qrc:) and local pages in the folder of a file: page the host loaded. Any
// other page, such as a site a link led to, gets nothing.
class KIVWIDGETS_AUTOTEST_EXPORT KivWebOriginPolicy
{
public:
    static const QString kAllowListSettingKey;

    // "scheme://host[:port]" of an http or https address, empty for any other.
    static QString originOf(const QUrl &url);
    static QStringList serviceOrigins();

    // A local page given by the host: its folder and everything below become trusted.
    void allowLocalPage(const QUrl &url);
    bool isTrusted(const QUrl &url) const;
    // The same rules in the browser control's web-channel allow-list form.
    QStringList channelAllowList() const;

private:
    // Where the service's origins come from; the set is read again only when one changed.
    struct Sources {
        const void *engine = nullptr;
        QUrl apiServer;
        QUrl staticServer;
        QUrl webServer;
        QUrl lbDomain;
        quint64 settingsRevision = 0;
        bool operator==(const Sources &other) const;
    };
    static Sources currentSources();
    const QStringList &trustedOrigins() const;
    bool isTrustedBy(const QUrl &url, const QStringList &origins) const;

    QStringList m_localFolders;
    mutable bool m_originsRead = false;
    mutable Sources m_sources;
    mutable QStringList m_origins;
    // The last page asked about, valid while the origins stay the same.
    mutable QUrl m_lastUrl;
    mutable bool m_lastTrusted = false;
};
