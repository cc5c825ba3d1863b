#pragma once

#include <QString>

namespace KivEngine {

// The signed-in user as the core engine knows it. A host may install its own
// engine; otherwise a plain one with settable values answers.
class CoreEngine
{
public:
    static CoreEngine *instance();
    // The engine instance() returns from now on; null restores the built-in one.
    // The caller keeps ownership and must reset it before deleting it.
    static void setInstance(CoreEngine *engine);

    CoreEngine() = default;
    virtual ~CoreEngine() = default;
    CoreEngine(const CoreEngine &) = delete;
    CoreEngine &operator=(const CoreEngine &) = delete;

    virtual QString currentUserName() const;
    virtual QString currentUserAccount() const;

    void setCurrentUser(const QString &name, const QString &account);

private:
    QString m_userName;
    QString m_userAccount;
};

} // namespace KivEngine
