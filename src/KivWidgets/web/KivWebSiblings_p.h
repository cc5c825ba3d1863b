#pragma once

// Stand-ins for the few calls the web view makes into sibling libraries that
// are not part of this build yet (KivCoreEngine, KivBase, KivUtils,
// KivTouchSupport, KivBasicWidgets). Each block names its owner; the calls
// move there unchanged once the sibling exists.

#include "kivwidgets_global.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QVariant>

class QAction;
class QWidget;

namespace KivWebSiblings {

// KivCoreEngine (KivEngine::CoreEngine): the service's server addresses.
struct ServiceHosts {
    QUrl apiServer;
    QUrl staticServer;
    QUrl webServer;
};
KIVWIDGETS_AUTOTEST_EXPORT void setServiceHosts(const ServiceHosts &hosts);
ServiceHosts serviceHosts();

// KivBase (KivLbServerInfo::getDomainUrlByLbServer): the load-balanced web domain.
KIVWIDGETS_AUTOTEST_EXPORT void setLoadBalancedDomain(const QUrl &domain);
QUrl loadBalancedDomain();

// KivBase (KivSettings::instance("")): plain and typed settings.
QVariant getSetting(const QString &key, const QVariant &defaultValue = QVariant());
KIVWIDGETS_AUTOTEST_EXPORT void setSetting(const QString &key, const QVariant &value);
KIVWIDGETS_AUTOTEST_EXPORT QString getSaveAsFilesPath();
KIVWIDGETS_AUTOTEST_EXPORT void setSaveAsFilesPath(const QString &path);
QString getUploadFilesPath();
void setUploadFilesPath(const QString &path);

// KivBase (KivTime::getDateTime): now, in milliseconds since the epoch.
qint64 currentMSecsSinceEpoch();

// KivUtils: script wrapper that keeps script errors inside the page, and file-name helpers.
KIVWIDGETS_AUTOTEST_EXPORT QString catchedJs(const QString &script);
QString handleSameFileName(const QString &path);
bool isNumber(const QString &text);

// KivUtils (FileTransferState::instance): the client's download list listens here.
class KIVWIDGETS_AUTOTEST_EXPORT FileTransferState : public QObject
{
    Q_OBJECT

public:
    static FileTransferState *instance();

signals:
    void signalAddDownloadFile(const QString &url, const QString &path, const QString &fileId, int type,
                               const QString &extra, const QString &extra2);
};

// KivTouchSupport (KivTouch::instance): which web edit has the touch keyboard.
void onEnterWebEdit(QWidget *renderPage);
void onLeaveWebEdit();
KIVWIDGETS_AUTOTEST_EXPORT QWidget *currentWebEdit();

// KivBasicWidgets (KivMenuEx): the client's menu, dark in the classroom.
void execMenu(const QList<QAction *> &actions, QWidget *parent, bool classroom, const QPoint &globalPos);

} // namespace KivWebSiblings
