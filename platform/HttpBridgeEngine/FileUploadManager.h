#pragma once

#include "CosUploadPathPrefixPod.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

// Prepares local files for the cloud disk: gives each a storage path that the
// transfer manager then sends under, and edits files online.
class FileUploadManager : public QObject
{
    Q_OBJECT

public:
    // Codes of the preparation callback.
    enum PrepareCode { Prepared = 1, PrepareFailed = 2 };
    using PrepareCallback = std::function<void(QString taskId, int code, QString storagePath, int fileSize)>;
    using EditCallback = std::function<void(QString taskId, int networkError, int errorNo, QString errorText)>;

    static FileUploadManager *instance();

    // Fills taskId at once; the callback follows from the event loop with
    // code 1, the storage path and the size, or code 2 and no path for a file
    // that cannot be read or is too large for the form's size field.
    bool requestUploadCloudDiskFile(
        QString path, PrepareCallback callback, QString &taskId, QSharedPointer<CosUploadPathPrefixPod> prefix);
    bool requestUploadCloudDiskFileWithoutLog(
        QString path, PrepareCallback callback, QString &taskId, QSharedPointer<CosUploadPathPrefixPod> prefix);
    // Sends the edited file as the new content of fileId ("cloudspace/api/
    // user/editFileOnline" on the API server); fills taskId at once.
    bool requestEditFileOnline(QString &taskId, qint64 fileId, qulonglong courseId, QString path, int kind,
        qulonglong folderId, qulonglong sid, EditCallback callback);

    // The local file prepared under the storage path; empty when none.
    QString preparedLocalPath(const QString &storagePath) const;
    void forgetPrepared(const QString &storagePath);

signals:
    void uploadProgress(QString taskId, qint64 bytesSent, qint64 bytesTotal);

private:
    explicit FileUploadManager(QObject *parent);

    QHash<QString, QString> m_prepared;
};
