#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QNetworkReply;

enum FileTransferStatus : int {
    FileTransferStatus_None = 0,
    FileTransferStatus_Waiting = 1,
    FileTransferStatus_Running = 2,
    FileTransferStatus_Failed = 4,
    FileTransferStatus_Paused = 8,
    FileTransferStatus_Finished = 16,
};
Q_DECLARE_METATYPE(FileTransferStatus)

// What the transfer list reports about a transfer for usage tracking.
struct FileTransferTrackPod {
    FileTransferTrackPod() = default;
    FileTransferTrackPod(const QString &trackId, const QString &source, const QString &module, const QString &extra,
        int fileType, qint64 fileSize, int retry, qint64 startTime, bool report)
        : trackId(trackId), source(source), module(module), extra(extra), fileType(fileType), fileSize(fileSize),
          retry(retry), startTime(startTime), report(report)
    { }

    QString trackId;
    QString source;
    QString module;
    QString extra;
    int fileType = 0;
    qint64 fileSize = 0;
    int retry = 0;
    qint64 startTime = 0;
    bool report = false;
};

// Sends prepared files to the service as multipart forms and reports every
// transfer by its task id to whoever listens.
class FileTransferManager : public QObject
{
    Q_OBJECT

public:
    // Results of uploadFilePath.
    enum StartResult { Started = 0, NotPrepared = -1, Unreadable = -2, BadUrl = -3 };

    static FileTransferManager *instance();

    // Posts the form with the prepared file of its "filePath" as the part
    // "fileData"; 0 when the transfer started, and then taskId is filled.
    int uploadFilePath(const QUrl &actionUrl, const QUrlQuery &form, QString &taskId, FileTransferTrackPod track);
    // The same for a client that nobody is signed in to.
    int uploadFilePathWithouLogin(
        const QUrl &actionUrl, const QUrlQuery &form, QString &taskId, FileTransferTrackPod track);

    // A multipart POST of the text fields and the local file as "fileData";
    // null when the file cannot be read. The reply is the caller's.
    static QNetworkReply *postMultipart(
        const QUrl &url, const QList<QPair<QString, QString>> &fields, const QString &localPath, quint64 userId);

signals:
    // The task's status; the object is the service's "data" (may be empty).
    void updateStatus(
        const QString &taskId, FileTransferStatus status, const QJsonObject &data, int networkError, int errorNo);
    void updateProcess(const QString &taskId, const QString &speed, const QString &remainingTime, qint64 transferSize,
        qint64 totalSize);

private:
    explicit FileTransferManager(QObject *parent);
    int startUpload(const QUrl &actionUrl, const QUrlQuery &form, QString &taskId, bool signedIn);
};
