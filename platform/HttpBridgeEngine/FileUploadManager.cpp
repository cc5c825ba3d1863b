#include "FileUploadManager.h"

#include "FileTransferManager.h"
#include "KivNetworkResult.h"
#include "KivNetworkUtil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QUuid>

#include <limits>

namespace {

QString newTaskId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

FileUploadManager::FileUploadManager(QObject *parent) : QObject(parent) { }

FileUploadManager *FileUploadManager::instance()
{
    static QPointer<FileUploadManager> manager;
    if (!manager)
        manager = new FileUploadManager(QCoreApplication::instance());
    return manager;
}

bool FileUploadManager::requestUploadCloudDiskFile(
    QString path, PrepareCallback callback, QString &taskId, QSharedPointer<CosUploadPathPrefixPod> prefix)
{
    const QString id = newTaskId();
    taskId = id;
    const QString prefixPath = prefix ? prefix->pathPrefix : QString();
    QMetaObject::invokeMethod(
        this,
        [this, id, path, prefixPath, callback = std::move(callback)] {
            const QFileInfo info(path);
            QFile probe(path);
            if (!info.isFile() || info.size() > std::numeric_limits<int>::max() || !probe.open(QIODevice::ReadOnly)) {
                if (callback)
                    callback(id, PrepareFailed, QString(), 0);
                return;
            }
            const QString storagePath = prefixPath + QLatin1Char('/') + id + QLatin1Char('/') + info.fileName();
            m_prepared.insert(storagePath, info.absoluteFilePath());
            if (callback)
                callback(id, Prepared, storagePath, int(info.size()));
        },
        Qt::QueuedConnection);
    return true;
}

bool FileUploadManager::requestUploadCloudDiskFileWithoutLog(
    QString path, PrepareCallback callback, QString &taskId, QSharedPointer<CosUploadPathPrefixPod> prefix)
{
    return requestUploadCloudDiskFile(std::move(path), std::move(callback), taskId, std::move(prefix));
}

bool FileUploadManager::requestEditFileOnline(QString &taskId, qint64 fileId, qulonglong courseId, QString path,
    int kind, qulonglong folderId, qulonglong sid, EditCallback callback)
{
    const QString id = newTaskId();
    taskId = id;
    const QList<QPair<QString, QString>> fields { { QStringLiteral("fileId"), QString::number(fileId) },
        { QStringLiteral("courseId"), QString::number(courseId) }, { QStringLiteral("kind"), QString::number(kind) },
        { QStringLiteral("folderId"), QString::number(folderId) }, { QStringLiteral("sid"), QString::number(sid) } };
    const QUrl url(KivNetworkUtil::buildApiUrl(QStringLiteral("cloudspace/api/user/editFileOnline"), QString()));
    QNetworkReply *reply = FileTransferManager::postMultipart(url, fields, path, 0);
    if (!reply) {
        QMetaObject::invokeMethod(
            this,
            [id, callback] {
                if (callback)
                    callback(id, int(QNetworkReply::UnknownContentError), 0, QStringLiteral("file cannot be read"));
            },
            Qt::QueuedConnection);
        return false;
    }
    connect(reply, &QNetworkReply::uploadProgress, this,
        [this, id](qint64 sent, qint64 total) { emit uploadProgress(id, sent, total); });
    connect(reply, &QNetworkReply::finished, this, [reply, id, callback] {
        reply->deleteLater();
        const KivNetworkResult result = KivNetworkResult::fromReply(reply);
        if (callback)
            callback(id, result.qtNetworkError(), result.getErrorNo(), result.getErrorInfoError());
    });
    return true;
}

QString FileUploadManager::preparedLocalPath(const QString &storagePath) const
{
    return m_prepared.value(storagePath);
}

void FileUploadManager::forgetPrepared(const QString &storagePath)
{
    m_prepared.remove(storagePath);
}
