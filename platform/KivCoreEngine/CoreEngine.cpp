/*
 * Holds the user's details, server addresses and web data as values that setters fill and getters
 * return. Callers reach them through instance(), which prefers an engine installed by the host
 * over the built-in one. Each engine object has its own values, so installing another one carries
 * nothing over.
 */
#include "CoreEngine.h"

namespace KivEngine {

namespace {

CoreEngine *g_installed = nullptr;

} // namespace

CoreEngine *CoreEngine::instance()
{
    static CoreEngine builtIn;
    // Chosen anew on each call, so a pointer kept from before setInstance still refers to the
    // earlier engine.
    return g_installed ? g_installed : &builtIn;
}

void CoreEngine::setInstance(CoreEngine *engine)
{
    g_installed = engine;
}

LoginObject *CoreEngine::loginObject() const
{
    // Held in a QPointer, so this turns null by itself once the session object is deleted.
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
    // Uses the virtual getter, so an engine that overrides staticServerAddress changes this result
    // too. The loop removes repeated slashes as well: an ending of "//" loses both. An empty
    // address ends the loop at once and stays empty.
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

QString CoreEngine::currentUserEmail() const
{
    return m_email;
}

QString CoreEngine::currentUserPhone() const
{
    return m_phone;
}

QString CoreEngine::currentUserNickname() const
{
    return m_nickname;
}

QString CoreEngine::deviceId() const
{
    return m_deviceId;
}

bool CoreEngine::isDomesticAccount() const
{
    return m_domestic;
}

bool CoreEngine::isTeacherRole() const
{
    return m_teacher;
}

bool CoreEngine::isShowServiceAccountGuide() const
{
    return m_showServiceAccountGuide;
}

void CoreEngine::resetServiceAccountGuide()
{
    // Resetting makes the guide due again, so the flag becomes true here.
    m_showServiceAccountGuide = true;
}

QVariant CoreEngine::decodeWebData(const QString &key, const QVariant &defaultValue) const
{
    // The default is used only when the key is absent; a stored value is returned as it is, even
    // an invalid one.
    return m_webData.value(key, defaultValue);
}

QVariant CoreEngine::decodeWebDataFeatures(const QString &key, const QVariant &defaultValue) const
{
    return m_webDataFeatures.value(key, defaultValue);
}

void CoreEngine::setUserProfile(const QString &email, const QString &phone, const QString &nickname)
{
    m_email = email;
    m_phone = phone;
    m_nickname = nickname;
}

QString CoreEngine::cdnAddress() const
{
    return m_cdnAddress;
}

void CoreEngine::setCdnAddress(const QString &address)
{
    m_cdnAddress = address;
}

void CoreEngine::setDeviceId(const QString &deviceId)
{
    m_deviceId = deviceId;
}

void CoreEngine::setAccountFlags(bool domestic, bool teacher)
{
    m_domestic = domestic;
    m_teacher = teacher;
}

void CoreEngine::setShowServiceAccountGuide(bool show)
{
    m_showServiceAccountGuide = show;
}

void CoreEngine::setWebData(const QVariantMap &webData, const QVariantMap &features)
{
    // Both maps are replaced whole, so keys missing from the new ones fall back to the callers'
    // defaults.
    m_webData = webData;
    m_webDataFeatures = features;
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
