#pragma once

#include <QLocale>
#include <QSettings>
#include <QString>
#include <QVariant>

// The client's persistent settings: one INI file per name in the user's
// config folder; the empty name is the main file.
class KivSettings
{
public:
    // Parts of the client that teen mode can switch off (bit flags).
    enum TeenModeConfig {
        TeenModeLive = 0x1,
        TeenModeChat = 0x2,
        TeenModeShop = 0x4,
    };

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
    // Whether the client handles high DPI itself ("DpiAdapt"); off by default.
    bool getDpiAdaptFlag() const;
    // The scale ratio of the screen with that index in Qt's list; 1 for none.
    double getScreenRatioByIndex(int index) const;

    // Language of web pages ("WebUseLang"); "zh_CN" until one is set.
    QString getWebUseLang() const;
    void setWebUseLang(const QString &language);

    // The service's back-end configuration of this client; empty until the
    // host hands it over.
    QVariant getBackgroundConfig(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setBackgroundConfig(const QVariantMap &config);
    // The local setting when there is one, else the back-end configuration.
    QVariant getLocalThenNet(const QString &key, const QVariant &defaultValue = QVariant()) const;

    // Whether teen mode switches the part off ("TeenModeConfig", a mask of TeenModeConfig).
    bool isEnabledTeenModeConfig(TeenModeConfig config) const;

    // Touch-gesture guide reminders, per user and guide type for the current day:
    // due unless the user asked not to be reminded today (status 1). Statuses
    // are 2 (shown) and 1 (not today); other calls name no reminder.
    bool needGuestureReminder(quint64 uid, int type) const;
    void setGuestureReminderStatus(quint64 uid, int type, int status);

    // The user-interface language ("zh_CN", "en_US", ...); the system's until one is set.
    QString getUiLang() const;
    void setUiLang(const QString &lang);
    // The same language as a locale.
    QLocale getUiLocaleLang() const;

    static QString fileNameFor(const QString &name);
    // Moves on whenever a value is set through any settings object, so that
    // readers can keep what they derived from the settings until then.
    static quint64 revision();

private:
    QSettings m_settings;
    QVariantMap m_backgroundConfig;
};
