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

QString CoreEngine::currentUserName() const
{
    return m_userName;
}

QString CoreEngine::currentUserAccount() const
{
    return m_userAccount;
}

void CoreEngine::setCurrentUser(const QString &name, const QString &account)
{
    m_userName = name;
    m_userAccount = account;
}

} // namespace KivEngine
