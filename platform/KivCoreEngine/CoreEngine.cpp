#include "CoreEngine.h"

namespace KivEngine {

namespace {

CoreEngine *g_installed = nullptr;

} // namespace

CoreEngine *CoreEngine::instance()
{
    static CoreEngine builtIn;
    return g_installed ? g_installed : &builtIn;
}

void CoreEngine::setInstance(CoreEngine *engine)
{
    g_installed = engine;
}

LoginObject *CoreEngine::loginObject() const
{
    return m_loginObject;
}

void CoreEngine::setLoginObject(LoginObject *loginObject)
{
    m_loginObject = loginObject;
}

QString CoreEngine::currentUserName() const
{
    return m_userName;
}

QString CoreEngine::currentUserAccount() const
{
    return m_userAccount;
}

quint64 CoreEngine::currentUserId() const
{
    return m_userId;
}

QUrl CoreEngine::apiServerAddress() const
{
    return m_apiServer;
}

QUrl CoreEngine::staticServerAddress() const
{
    return m_staticServer;
}

QString CoreEngine::serverBaseAddress() const
{
    QString address = staticServerAddress().toString();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QUrl CoreEngine::webServerAddress() const
{
    return m_webServer;
}

void CoreEngine::setCurrentUserId(quint64 userId)
{
    m_userId = userId;
}

void CoreEngine::setServerAddresses(const QUrl &apiServer, const QUrl &staticServer, const QUrl &webServer)
{
    m_apiServer = apiServer;
    m_staticServer = staticServer;
    m_webServer = webServer;
}

void CoreEngine::bindingNotice(bool failed)
{
    m_bindingNotices.append(failed ? QStringLiteral("binding true") : QStringLiteral("binding false"));
}

void CoreEngine::bindingDoneNotice()
{
    m_bindingNotices.append(QStringLiteral("binding done"));
}

void CoreEngine::setCurrentUser(const QString &name, const QString &account)
{
    m_userName = name;
    m_userAccount = account;
}

} // namespace KivEngine
