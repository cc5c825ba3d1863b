#pragma once

#include <QList>
#include <QString>

#include <functional>

struct CefCookieInfo {
    QString name;
    QString domain;
    QString path;
};

// Cookies of the browser profile, by domain. A false return means the store
// could not be reached and the callback never runs; otherwise it runs once,
// later, on the GUI thread. A domain covers its own cookies and those of its
// subdomains.
class CefCookieHelper
{
public:
    using HasCallback = std::function<void(bool ok, bool has, const QList<CefCookieInfo> &cookies, const QString &errMsg)>;
    using DeleteCallback = std::function<void()>;

    static bool hasCookiesByDomain(const QString &domain, HasCallback callback);
    static bool deleteCookiesByDomain(const QString &domain, DeleteCallback callback);

    // Off, the store counts as unreachable, as when the browser has no cookie manager.
    static void setCookieStoreAvailable(bool available);
};
