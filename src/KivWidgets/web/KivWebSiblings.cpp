/*
 * Holds process-wide state and small helpers for the web view. Server addresses and the web edit
 * in use live in file-level variables and end with the process, while settings go through
 * QSettings and persist between runs. The rest wraps scripts, finds free file names, shows menus
 * and offers one shared object that announces downloads.
 */
#include "KivWebSiblings_p.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

KivWebSiblings::ServiceHosts g_hosts;
QUrl g_loadBalancedDomain;
// A QPointer, so a render widget destroyed while it is the current web edit reads as null in
// currentWebEdit.
QPointer<QWidget> g_webEdit;

const QString kSaveAsFilesPathKey = QStringLiteral("SaveAsFilesPath");
const QString kUploadFilesPathKey = QStringLiteral("UploadFilesPath");

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace

void KivWebSiblings::setServiceHosts(const ServiceHosts &hosts)
{
    g_hosts = hosts;
}

KivWebSiblings::ServiceHosts KivWebSiblings::serviceHosts()
{
    return g_hosts;
}

void KivWebSiblings::setLoadBalancedDomain(const QUrl &domain)
{
    g_loadBalancedDomain = domain;
}

QUrl KivWebSiblings::loadBalancedDomain()
{
    return g_loadBalancedDomain;
}

QVariant KivWebSiblings::getSetting(const QString &key, const QVariant &defaultValue)
{
    // A default-built QSettings finds its store by the organization and application names, which
    // must be set before the first call.
    return QSettings().value(key, defaultValue);
}

void KivWebSiblings::setSetting(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

QString KivWebSiblings::getSaveAsFilesPath()
{
    return getSetting(kSaveAsFilesPathKey, defaultFolder()).toString();
}

void KivWebSiblings::setSaveAsFilesPath(const QString &path)
{
    setSetting(kSaveAsFilesPathKey, path);
}

QString KivWebSiblings::getUploadFilesPath()
{
    return getSetting(kUploadFilesPathKey, defaultFolder()).toString();
}

void KivWebSiblings::setUploadFilesPath(const QString &path)
{
    setSetting(kUploadFilesPathKey, path);
}

qint64 KivWebSiblings::currentMSecsSinceEpoch()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString KivWebSiblings::catchedJs(const QString &script)
{
    // The line break keeps a trailing line comment of the script from eating the handler.
    return QStringLiteral("try {\n") + script
        + QStringLiteral("\n} catch (e) { console.error('client script failed: ' + e); }");
}

QString KivWebSiblings::handleSameFileName(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return path;
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // With "a.tar.gz" taken, the first try is "a.tar(1).gz", then "a.tar(2).gz". The name is only
    // looked up, not created, so it is not reserved until the caller writes the file.
    for (int i = 1;; ++i) {
        const QString candidate = folder + base + QStringLiteral("(%1)").arg(i) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool KivWebSiblings::isNumber(const QString &text)
{
    bool ok = false;
    // The whole text must be a signed 64-bit integer: "12" and "-3" pass, while "", "1.5" and a
    // number too large do not.
    text.toLongLong(&ok);
    return ok;
}

KivWebSiblings::FileTransferState *KivWebSiblings::FileTransferState::instance()
{
    static FileTransferState state;
    return &state;
}

void KivWebSiblings::onEnterWebEdit(QWidget *renderPage)
{
    g_webEdit = renderPage;
}

void KivWebSiblings::onLeaveWebEdit()
{
    g_webEdit.clear();
}

QWidget *KivWebSiblings::currentWebEdit()
{
    return g_webEdit;
}

void KivWebSiblings::execMenu(const QList<QAction *> &actions, QWidget *parent, bool classroom, const QPoint &globalPos)
{
    QMenu menu(parent);
    menu.setProperty("class", classroom ? QStringLiteral("classroom") : QStringLiteral("normal"));
    // addActions does not take ownership, so the actions must live until exec returns, which is
    // when the menu closes.
    menu.addActions(actions);
    menu.exec(globalPos);
}
