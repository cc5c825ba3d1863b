#include "GlobalWebBridge.h"

#include "CosUploadPathPrefixPod.h"
#include "KivLogging_p.h"
#include "KivWebViewInterface.h"
#include "PageFileSaver.h"
#include "basic/TrId.h"
#include "clouddisk/KivSaveFileToCloudDlg.h"
#include "clouddisk/SaveToCloudDiskWidget.h"

#include <QDebug>
#include <QPointer>
#include <QSharedPointer>

void GlobalWebBridge::saveFileToCloudDisk(const QJsonObject &data)
{
    const QString problem = PageFileSaver::requestError(data);
    if (!problem.isEmpty()) {
        replySaveFile(-1, problem);
        return;
    }
    const QByteArray content = data.value(QStringLiteral("content")).toString().toUtf8();
    KivWebViewInterface *view = viewInterface();
    QWidget *parent = view ? view->i_view() : nullptr;

    // The page, its view and this bridge may all go while the dialog waits.
    const QPointer<GlobalWebBridge> self(this);
    const QPointer<KivSaveFileToCloudDlg> dialog = new KivSaveFileToCloudDlg(parent);
    dialog->setFileName(m_saveFileName);
    dialog->setFileSuffix(PageFileSaver::requestSuffix(data));
    const int result = dialog->exec();
    if (!dialog)
        return;
    const QString name = dialog->getFileName();
    const QString suffix = dialog->getFileSuffix();
    const qulonglong folderId = dialog->getFolderId();
    delete dialog.data();
    if (!self || result != QDialog::Accepted)
        return;

    QString writeError;
    const QString path = PageFileSaver::writeTempFile(name, suffix, content, &writeError);
    if (path.isEmpty()) {
        replySaveFile(-1, writeError);
        return;
    }

    auto *panel = new SaveToCloudDiskWidget(parent);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFromData(false, 0);
    // The file goes with the outcome, and with the panel when it closes first.
    connect(panel, &QObject::destroyed, [path] { PageFileSaver::removeTempFile(path); });
    connect(panel, &SaveToCloudDiskWidget::saveToCloudDiskSucess, this, [this, path](qulonglong, const QString &) {
        PageFileSaver::removeTempFile(path);
        replySaveFile(0, QString());
    });
    connect(
        panel, &SaveToCloudDiskWidget::saveToCloudDiskFailed, this, [this, path](qulonglong, const QString &message) {
            PageFileSaver::removeTempFile(path);
            replySaveFile(-1, message.isEmpty() ? trId("ID_downloadfailed") : message);
        });
    connect(panel, &SaveToCloudDiskWidget::saveToCloudDiskSucess, panel, &QWidget::close, Qt::QueuedConnection);
    connect(panel, &SaveToCloudDiskWidget::saveToCloudDiskFailed, panel, &QWidget::close, Qt::QueuedConnection);
    panel->addUploadItem(path, folderId,
        QSharedPointer<CosUploadPathPrefixPod>::create(QStringLiteral("00"), 6, false, QString(), QString(), QString()),
        true);
    panel->show();
    panel->raise();
}

void GlobalWebBridge::replySaveFile(int code, const QString &message)
{
    if (code != 0)
        qCWarning(lcKivWeb).noquote() << "[saveFile] error:" << message;
    onMessageForPostMessage(QString(),
        QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } },
        QStringLiteral("basicCapacity_saveFile"));
}
