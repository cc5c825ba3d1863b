#pragma once

#include "kivwidgets_global.h"

#include "CosUploadPathPrefixPod.h"
#include "FileTransferManager.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <ctime>

class QLabel;
class QProgressBar;
class QPushButton;

// One row of the upload list: carries one local file into the personal,
// organisation or class cloud disk (or saves an existing attachment there)
// and shows its name, size, progress and outcome.
class KIVWIDGETS_AUTOTEST_EXPORT UploadListItem : public QWidget
{
    Q_OBJECT

public:
    // Kinds of setFromData: save an existing attachment, upload into the
    // organisation disk; any other kind uploads into the personal disk.
    static constexpr int kKindSaveAttachment = 4;
    static constexpr int kKindOrganisation = 8;
    // The largest number of lifetime lines one process writes.
    static constexpr int kLifetimeLineBudget = 256;
    static int lifetimeLinesWritten();

    explicit UploadListItem(QWidget *parent = nullptr);
    ~UploadListItem() override;

    void setFromData(bool isClass, qulonglong courseId);
    void setFromData(int kind, qulonglong originId, qulonglong sid, bool isOrg, qulonglong orgSid);

    void startUpload(const QString &localFilePath, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix);
    // A temporary upload for a client nobody is signed in to; no folder.
    void startUploadWithoutLogin(
        const QString &localFilePath, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix);

    int uploadStatus() const;
    QString taskId() const { return m_taskId; }

signals:
    void uploadSucess(qulonglong fileId, QString fileName);
    void uploadFailed(qulonglong fileId, QString fileName);

protected slots:
    void onUpdateProcess(
        QString taskId, QString speed, QString remainingTime, qlonglong transferSize, qlonglong totalSize);
    void onFileTransferTaskFinish(
        QString taskId, FileTransferStatus transferStatus, QJsonObject jsonData, int networkError = 0, int errorNo = 1);
    void onUpdateProcess_FileUploadManager(QString taskId, qlonglong bytesSent, qlonglong bytesTota);
    void uploadFunc(qulonglong uid, time_t timestamp, QString filePath, qulonglong folderId, qulonglong sid,
        QString actionUrl, QString business, QString strtaskId, int icode, QString strpath, int ifilesize,
        int instanceId);
    void uploadFuncWithoutLogin(time_t timestamp, QString filePath, QString actionUrl, QString business,
        QString strtaskId, int icode, QString strpath, int ifilesize, int instanceId);

protected:
    void showFileLabels(const QString &localFilePath);
    bool isOrganisationUpload() const;

    QLabel *m_fileNameLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_fileSizeLabel = nullptr;
    QLabel *m_fileImagLabel = nullptr;
    QLabel *m_progressLabel = nullptr;
    QPushButton *m_statusButton = nullptr;
    QString m_taskId;
    int m_status = 0;
    bool m_isOrg = false;
    qulonglong m_orgSid = 0;
    bool m_isClass = false;
    qulonglong m_courseId = 0;
    int m_kind = 0;
    qulonglong m_originId = 0;
    qulonglong m_sid = 0;
    int m_instanceId = 0;

private:
    void beginUpload(const QString &localFilePath, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix,
        bool signedIn);
    void saveAttachment(qulonglong folderId);
    void sendPrepared(bool signedIn, qulonglong uid, time_t timestamp, const QString &filePath, qulonglong folderId,
        qulonglong sid, const QString &actionUrl, int icode, const QString &strpath, int ifilesize);
    void showProgress(qlonglong done, qlonglong total);
    void publishFailure(const QString &taskId);
};

// A row that uploads a file for online editing.
class KIVWIDGETS_AUTOTEST_EXPORT UploadAsEditListItem : public UploadListItem
{
    Q_OBJECT

public:
    explicit UploadAsEditListItem(QWidget *parent = nullptr);

    void startUpload(const QString &localFilePath, qulonglong fileId, qulonglong folderId);

protected slots:
    void slot_editFileOnline(QString strTaskId, int networkError, int errorNo, QString errorString);
};
