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
    QStringList m_localFolders;
};
