#pragma once

#include "LoginObject.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class QWidget;

// Which cloud-disk list the client should load again.
enum CLOUD_DISK_TYPE {
    CLOUD_DISK_TYPE_NONE = 0,
    CLOUD_DISK_TYPE_MY_FILES = 6,
    CLOUD_DISK_TYPE_RECENT_FILES = 7,
};

namespace KivEngine {

// The signed-in user and the service's servers as the core engine knows them.
// A host may install its own engine; otherwise a plain one with settable
// values answers.
class CoreEngine : public QObject
{
    Q_OBJECT

public:
    static CoreEngine *instance();
    // The engine instance() returns from now on; null restores the built-in one.
    // The caller keeps ownership and must reset it before deleting it.
    static void setInstance(CoreEngine *engine);

    CoreEngine() = default;
    virtual ~CoreEngine() = default;
    CoreEngine(const CoreEngine &) = delete;
    CoreEngine &operator=(const CoreEngine &) = delete;

    // The signed-in session; null before a login.
    virtual LoginObject *loginObject() const;
    void setLoginObject(LoginObject *loginObject);

    virtual QString currentUserName() const;
    virtual QString currentUserAccount() const;
    virtual quint64 currentUserId() const;
    virtual QUrl apiServerAddress() const;
    virtual QUrl staticServerAddress() const;
    virtual QUrl webServerAddress() const;
    virtual QString currentUserEmail() const;
    virtual QString currentUserPhone() const;
    virtual QString currentUserNickname() const;
    virtual QString deviceId() const;
    // The content-delivery address; empty until the servers have told it.
    virtual QString cdnAddress() const;
    // Region flag of the account: set for an account of the home region.
    virtual bool isDomesticAccount() const;
    // Role flag of the user: set for a teacher.
    virtual bool isTeacherRole() const;
    virtual bool isShowServiceAccountGuide() const;
    virtual void resetServiceAccountGuide();
    // The web data the service handed the client, and its feature switches.
    virtual QVariant decodeWebData(const QString &key, const QVariant &defaultValue) const;
    virtual QVariant decodeWebDataFeatures(const QString &key, const QVariant &defaultValue) const;
    // The static server address as text, without a trailing "/".
    QString serverBaseAddress() const;

    // Notices of the account-binding requests: bindingNotice(false) before
    // one is sent, then bindingDoneNotice on success or bindingNotice(true)
    // on failure. The built-in engine records them, in order, as "binding
    // false", "binding true" and "binding done".
    virtual void bindingNotice(bool failed);
    virtual void bindingDoneNotice();
    QStringList bindingNoticeLog() const { return m_bindingNotices; }
    void clearBindingNoticeLog() { m_bindingNotices.clear(); }

    void setCurrentUser(const QString &name, const QString &account);
    void setCurrentUserId(quint64 userId);
    void setServerAddresses(const QUrl &apiServer, const QUrl &staticServer, const QUrl &webServer);
    void setUserProfile(const QString &email, const QString &phone, const QString &nickname);
    void setDeviceId(const QString &deviceId);
    void setCdnAddress(const QString &address);
    void setAccountFlags(bool domestic, bool teacher);
    void setShowServiceAccountGuide(bool show);
    void setWebData(const QVariantMap &webData, const QVariantMap &features);

signals:
    // Asks the host to show its upgrade window for a page's request.
    void signalShowUpgrade(QWidget *parent, bool forced, const QString &uuid, const QString &requestId);
    // The host's answer: what the user clicked in the window shown for uuid.
    void signalClickedUpgradeWindow(int clickedResult, const QString &uuid, const QString &requestId);
    // Files were added to the cloud disk; the host reloads that list.
    void signalRefreshCloudDisk(CLOUD_DISK_TYPE type);
    // A page asked for the service-number window.
    void signalWebCalledOpenServerNumberWindow();

private:
    QPointer<LoginObject> m_loginObject;
    QString m_userName;
    QString m_userAccount;
    quint64 m_userId = 0;
    QUrl m_apiServer;
    QUrl m_staticServer;
    QUrl m_webServer;
    QString m_email;
    QString m_phone;
    QString m_nickname;
    QString m_deviceId;
    QString m_cdnAddress;
    bool m_domestic = true;
    bool m_teacher = false;
    bool m_showServiceAccountGuide = false;
    QVariantMap m_webData;
    QVariantMap m_webDataFeatures;
    QStringList m_bindingNotices;
};

} // namespace KivEngine

Q_DECLARE_METATYPE(CLOUD_DISK_TYPE)
