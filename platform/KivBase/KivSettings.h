#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The client's persistent settings: one INI file per name in the user's
// config folder; the empty name is the main file.
class KivSettings
{
public:
    static KivSettings *instance(const QString &name = QString());

    // A settings object on the given INI file; instance() is the usual way in.
    explicit KivSettings(const QString &fileName);

    QString fileName() const;
    QVariant getSetting(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // With syncNow the value reaches the file before the call returns.
    void setSetting(const QString &key, const QVariant &value, bool syncNow = false);

    // Folders last used for saving downloads and for choosing files to
    // upload; the user's download folder until one is set.
    QString getSaveAsFilesPath() const;
    void setSaveAsFilesPath(const QString &path);
    QString getUploadFilesPath() const;
    void setUploadFilesPath(const QString &path);

    // The user's choice of the normal multi-screen sharing mode; off by default.
    bool getMulScreenSharingNormalModeFlag() const;

    // Touch-gesture guide reminders, per user and guide type for the current day:
    // due unless the user asked not to be reminded today (status 1). Statuses
    // are 2 (shown) and 1 (not today); other calls name no reminder.
    bool needGuestureReminder(quint64 uid, int type) const;
    void setGuestureReminderStatus(quint64 uid, int type, int status);

    // The user-interface language ("zh_CN", "en_US", ...); the system's until one is set.
    QString getUiLang() const;
    void setUiLang(const QString &lang);

    static QString fileNameFor(const QString &name);

private:
    QSettings m_settings;
};
