/*
 * Wraps one QSettings INI file per object and hands out shared objects by name through instance().
 * Typed getters and setters mostly go through getSetting() and setSetting(), which supply the
 * defaults and move a process-wide revision count on each write. Each object also holds a back-end
 * configuration in memory only, which getLocalThenNet() consults after the file. The gesture
 * reminders store a day and a status as one text and compare the day on reading.
 */
#include "KivSettings.h"

#include <QDate>
#include <QStringList>

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <atomic>
#include <memory>

namespace {

std::atomic<quint64> g_revision { 0 };

QString configFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty folder would make the INI path relative to the working directory, so the generic
    // config folder stands in.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder;
}

const QString kSaveAsFilesPathKey = QStringLiteral("SaveAsFilesPath");
const QString kUploadFilesPathKey = QStringLiteral("UploadFilesPath");
const QString kWebUseLangKey = QStringLiteral("WebUseLang");
const QString kTeenModeConfigKey = QStringLiteral("TeenModeConfig");
const QString kUiLangKey = QStringLiteral("UiLang");

QString downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace

KivSettings *KivSettings::instance(const QString &name)
{
    // The main file is asked for on every page message: no path work per call.
    static KivSettings main(fileNameFor(QString()));
    if (name.isEmpty())
        return &main;
    // Keyed by the final path, not the name: "a.b" and "a_b" both become a_b.ini and must share
    // one object. Entries are not removed, and the shared_ptr keeps each object at its address
    // when the hash grows, so returned pointers stay valid.
    static QHash<QString, std::shared_ptr<KivSettings>> instances;
    const QString file = fileNameFor(name);
    // The name "settings" leads to the main file too; without this check two objects would serve
    // one file.
    if (file == main.fileName())
        return &main;
    auto it = instances.find(file);
    if (it == instances.end())
        it = instances.insert(file, std::make_shared<KivSettings>(file));
    return it->get();
}

KivSettings::KivSettings(const QString &fileName) : m_settings(fileName, QSettings::IniFormat) { }

QString KivSettings::fileName() const
{
    return m_settings.fileName();
}

QVariant KivSettings::getSetting(const QString &key, const QVariant &defaultValue) const
{
    return m_settings.value(key, defaultValue);
}

void KivSettings::setSetting(const QString &key, const QVariant &value, bool syncNow)
{
    m_settings.setValue(key, value);
    // Moves after the value is stored; the other way round, a reader could note the new number and
    // still keep the old value.
    ++g_revision;
    // Without the sync, QSettings writes the file later, from the event loop or on destruction.
    if (syncNow)
        m_settings.sync();
}

QString KivSettings::getSaveAsFilesPath() const
{
    return getSetting(kSaveAsFilesPathKey, downloadFolder()).toString();
}

void KivSettings::setSaveAsFilesPath(const QString &path)
{
    setSetting(kSaveAsFilesPathKey, path);
}

QString KivSettings::getUploadFilesPath() const
{
    return getSetting(kUploadFilesPathKey, downloadFolder()).toString();
}

void KivSettings::setUploadFilesPath(const QString &path)
{
    setSetting(kUploadFilesPathKey, path);
}

bool KivSettings::getMulScreenSharingNormalModeFlag() const
{
    return getSetting(QStringLiteral("MulScreenSharingNormalMode"), false).toBool();
}

bool KivSettings::getDpiAdaptFlag() const
{
    return getSetting(QStringLiteral("DpiAdapt"), false).toBool();
}

double KivSettings::getScreenRatioByIndex(int index) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return 1.0;
    return screens[index]->devicePixelRatio();
}

QString KivSettings::getWebUseLang() const
{
    return getSetting(kWebUseLangKey, QStringLiteral("zh_CN")).toString();
}

void KivSettings::setWebUseLang(const QString &language)
{
    setSetting(kWebUseLangKey, language);
}

QVariant KivSettings::getBackgroundConfig(const QString &key, const QVariant &defaultValue) const
{
    return m_backgroundConfig.value(key, defaultValue);
}

// Replaces the whole map of this object, so keys absent from the new configuration fall back to
// their defaults. Other settings objects do not see it.
void KivSettings::setBackgroundConfig(const QVariantMap &config)
{
    m_backgroundConfig = config;
}

QVariant KivSettings::getLocalThenNet(const QString &key, const QVariant &defaultValue) const
{
    // Tests for presence, not for content: a stored false or empty text still wins over the back
    // end.
    if (m_settings.contains(key))
        return m_settings.value(key);
    return getBackgroundConfig(key, defaultValue);
}

bool KivSettings::isEnabledTeenModeConfig(TeenModeConfig config) const
{
    // With a stored mask of 5 (0x1 | 0x4), live and shop give true and chat gives false, as 5 & 2
    // is 0. No stored mask counts as 0, so nothing is switched off.
    return (getSetting(kTeenModeConfigKey, 0).toInt() & config) != 0;
}

QString KivSettings::getUiLang() const
{
    return getSetting(kUiLangKey, QLocale::system().name()).toString();
}

void KivSettings::setUiLang(const QString &lang)
{
    setSetting(kUiLangKey, lang);
}

QLocale KivSettings::getUiLocaleLang() const
{
    return QLocale(getUiLang());
}

quint64 KivSettings::revision()
{
    return g_revision;
}

QString KivSettings::fileNameFor(const QString &name)
{
    // The name becomes a file name: nothing in it may leave the config folder.
    QString base = name;
    // Every other character, including dots and path separators, turns into an underscore: "a/b.c"
    // gives a_b_c.ini. An empty name has nothing to replace and gets the main file's name below.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (base.isEmpty())
        base = QStringLiteral("settings");
    return QDir(configFolder()).filePath(base + QStringLiteral(".ini"));
}

namespace {

QString guestureReminderKey(quint64 uid, int type)
{
    return QStringLiteral("GuestureReminder/%1_%2").arg(uid).arg(type);
}

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

} // namespace

bool KivSettings::needGuestureReminder(quint64 uid, int type) const
{
    // A missing entry is an empty text, which splits into one part and so counts as due. An entry
    // from another day or with status 2 is due as well; only today's date with "1" silences the
    // reminder.
    const QStringList stored = m_settings.value(guestureReminderKey(uid, type)).toString().split(QLatin1Char(','));
    return !(stored.size() == 2 && stored.at(0) == today() && stored.at(1) == QLatin1String("1"));
}

void KivSettings::setGuestureReminderStatus(quint64 uid, int type, int status)
{
    if (type < 0 || status < 1)
        return;
    // One entry is kept per user and type, so the last status written replaces the earlier one,
    // and the date makes it lapse the next day without any cleanup.
    m_settings.setValue(guestureReminderKey(uid, type), today() + QLatin1Char(',') + QString::number(status));
}
