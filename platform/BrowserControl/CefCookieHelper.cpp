/*
 * Answers cookie questions by domain from an in-memory mirror of the browser profile's cookie
 * store. The first request creates the mirror as a child of the store and starts loading the
 * cookies; later requests find that same object again. Both public methods match domains against
 * the mirror, and run their callbacks from a zero timer, so never inside the call itself.
 */
#include "CefCookieHelper.h"

#include "QCefWebPage.h"

#include <QCoreApplication>
#include <QNetworkCookie>
#include <QPointer>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

// Copy of a cookie store, kept current through its added and removed signals
// (the store itself cannot be listed).
class CookieMirror : public QObject
{
public:
    explicit CookieMirror(QWebEngineCookieStore *store)
        : QObject(store)
    {
        setObjectName(QStringLiteral("kivCookieMirror"));
        connect(store, &QWebEngineCookieStore::cookieAdded, this, [this](const QNetworkCookie &cookie) {
            // A changed cookie replaces its old copy, so the list holds one entry for a given
            // name, domain and path.
            remove(cookie);
            m_cookies.append(cookie);
        });
        connect(store, &QWebEngineCookieStore::cookieRemoved, this, &CookieMirror::remove);
        store->loadAllCookies();
    }

    QList<QNetworkCookie> cookiesOf(const QString &domain) const
    {
        QList<QNetworkCookie> found;
        const QString wanted = normalized(domain);
        if (wanted.isEmpty())
            return found;
        for (const QNetworkCookie &c : m_cookies) {
            const QString own = normalized(c.domain());
            // The added dot keeps the match on label borders: for "example.com", ".example.com"
            // and "a.example.com" match but "badexample.com" does not.
            if (own == wanted || own.endsWith(QLatin1Char('.') + wanted))
                found.append(c);
        }
        return found;
    }

private:
    static QString normalized(const QString &domain)
    {
        QString d = domain.trimmed().toLower();
        while (d.startsWith(QLatin1Char('.')))
            d.remove(0, 1);
        return d;
    }

    void remove(const QNetworkCookie &cookie)
    {
        for (int i = m_cookies.size() - 1; i >= 0; --i) {
            if (m_cookies.at(i).hasSameIdentifier(cookie))
                m_cookies.removeAt(i);
        }
    }

    QList<QNetworkCookie> m_cookies;
};

bool g_storeAvailable = true;

CookieMirror *mirror()
{
    if (!g_storeAvailable || !QCoreApplication::instance())
        return nullptr;
    QWebEngineProfile *profile = QCefWebPage::defaultProfile();
    QWebEngineCookieStore *store = profile ? profile->cookieStore() : nullptr;
    if (!store)
        return nullptr;
    // The mirror hangs on the store, so a new default profile gets its own mirror and the old one
    // dies with its store.
    auto *existing = store->findChild<CookieMirror *>(QStringLiteral("kivCookieMirror"), Qt::FindDirectChildrenOnly);
    return existing ? existing : new CookieMirror(store);
}

} // namespace

void CefCookieHelper::setCookieStoreAvailable(bool available)
{
    g_storeAvailable = available;
}

bool CefCookieHelper::hasCookiesByDomain(const QString &domain, HasCallback callback)
{
    QPointer<CookieMirror> m = mirror();
    if (!m)
        return false;
    // Later, so that cookies the store is still loading can arrive first.
    QTimer::singleShot(0, m, [m, domain, callback] {
        QList<CefCookieInfo> cookies;
        const QList<QNetworkCookie> found = m->cookiesOf(domain);
        for (const QNetworkCookie &c : found)
            cookies.append({QString::fromUtf8(c.name()), c.domain(), c.path()});
        if (callback)
            callback(true, !cookies.isEmpty(), cookies, QString());
    });
    return true;
}

bool CefCookieHelper::deleteCookiesByDomain(const QString &domain, DeleteCallback callback)
{
    QPointer<CookieMirror> m = mirror();
    if (!m)
        return false;
    auto *store = static_cast<QWebEngineCookieStore *>(m->parent());
    // A separate list is walked here, because removals reported by the store change the mirror's
    // own list.
    const QList<QNetworkCookie> found = m->cookiesOf(domain);
    for (const QNetworkCookie &c : found)
        store->deleteCookie(c);
    QTimer::singleShot(0, m, [callback] {
        if (callback)
            callback();
    });
    return true;
}
