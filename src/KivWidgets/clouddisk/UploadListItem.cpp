#include "UploadListItem.h"

#include "CloudDiskService_p.h"
#include "KivLogging_p.h"

#include "basic/TrId.h"

#include "ClusterInfo.h"
#include "ContactsEngine.h"
#include "CoreEngine.h"
#include "FileUploadManager.h"
#include "HttpBridgeError.h"
#include "KivBaseUtils.h"
#include "KivColor.h"
#include "KivNetworkConfig.h"
#include "KivNetworkUtil.h"
#include "KivTime.h"
#include "KivUtilsFile.h"
#include "KivUtilsWeb.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>

namespace {

int g_nextInstanceId = 0;

QSet<int> &liveRows()
{
    static QSet<int> rows;
    return rows;
}

std::atomic<int> g_lifetimeLines { 0 };

void logUploadLifetime(const char *stage, int instanceId, qulonglong objectAddress)
{
    int used = g_lifetimeLines.load();
    do {
        if (used >= UploadListItem::kLifetimeLineBudget)
            return;
    } while (!g_lifetimeLines.compare_exchange_weak(used, used + 1));
    qCInfo(lcKivClouddisk) << "[UPLOAD_LIFETIME] stage=" << stage << "instance_id=" << instanceId
                           << "object_address=" << objectAddress << "thread=" << QThread::currentThreadId();
}

// A late callback of a row that is gone is dropped here, and so is the
// file prepared for it.
bool rowAlive(int instanceId, const QString &filePath, const QString &storagePath = QString())
{
    if (liveRows().contains(instanceId))
        return true;
    qCWarning(lcKivClouddisk) << "oops the upload list item func gone" << filePath;
    if (!storagePath.isEmpty())
        FileUploadManager::instance()->forgetPrepared(storagePath);
    return false;
}

QString serverAddress()
{
    return KivEngine::CoreEngine::instance()->apiServerAddress().toString();
}

const char *const kStatusStyleSuccess = "QPushButton#statusButton{border:none;image:url(:/images/success.svg);}";
const char *const kStatusStyleLoading = "QPushButton#statusButton{border:none;image:url(:/images/loading.svg);}";
const char *const kStatusStyleFailed = "QPushButton#statusButton{border:none;image:url(:/images/failed.svg);}";

constexpr int kFileNameWidth = 170;

} // namespace

UploadListItem::UploadListItem(QWidget *parent) : QWidget(parent), m_instanceId(g_nextInstanceId++)
{
    liveRows().insert(m_instanceId);
    logUploadLifetime("created", m_instanceId, qulonglong(quintptr(this)));

    setFixedSize(420, 56);
    setObjectName(QStringLiteral("uploadListItem"));
    setAttribute(Qt::WA_TransparentForMouseEvents);

    m_fileNameLabel = new QLabel(this);
    m_fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_fileNameLabel->setFixedSize(kFileNameWidth, 17);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_fileSizeLabel = new QLabel(this);
    m_fileSizeLabel->setObjectName(QStringLiteral("fileSizeLabel"));
    m_fileSizeLabel->setFixedSize(58, 14);
    m_fileImagLabel = new QLabel(this);
    m_fileImagLabel->setObjectName(QStringLiteral("fileImagLabel"));
    m_fileImagLabel->setFixedSize(18, 20);
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_progressLabel->setFixedSize(62, 14);
    m_statusButton = new QPushButton(this);
    m_statusButton->setObjectName(QStringLiteral("statusButton"));
    m_statusButton->setFixedSize(12, 12);
    m_statusButton->setEnabled(false);
    for (QLabel *label : { m_fileNameLabel, m_fileSizeLabel, m_progressLabel })
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("progressBarContainer"));
    container->setFixedSize(396, 36);
    m_progressBar->setParent(container);
    m_progressBar->setGeometry(0, 0, 396, 36);
    auto *overlay = new QWidget(container);
    overlay->setStyleSheet(QStringLiteral("background: transparent;"));
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setGeometry(0, 0, 396, 36);
    auto *row = new QHBoxLayout(overlay);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(12);
    row->addWidget(m_fileImagLabel);
    row->addSpacing(8);
    row->addWidget(m_fileNameLabel);
    row->addSpacing(16);
    row->addWidget(m_fileSizeLabel);
    row->addSpacing(12);
    row->addWidget(m_progressLabel);
    row->addStretch();
    row->addWidget(m_statusButton);
    row->addSpacing(12);
    overlay->raise();

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(0);
    outer->addWidget(container);

    FileTransferManager *transfers = FileTransferManager::instance();
    connect(transfers, &FileTransferManager::updateStatus, this, &UploadListItem::onFileTransferTaskFinish);
    connect(transfers, &FileTransferManager::updateProcess, this, &UploadListItem::onUpdateProcess);
    connect(FileUploadManager::instance(), &FileUploadManager::uploadProgress, this,
        &UploadListItem::onUpdateProcess_FileUploadManager);
}

UploadListItem::~UploadListItem()
{
    logUploadLifetime("destroyed", m_instanceId, qulonglong(quintptr(this)));
    liveRows().remove(m_instanceId);
}

void UploadListItem::setFromData(bool isClass, qulonglong courseId)
{
    m_isClass = isClass;
    m_courseId = courseId;
}

void UploadListItem::setFromData(int kind, qulonglong originId, qulonglong sid, bool isOrg, qulonglong orgSid)
{
    m_kind = kind;
    m_originId = originId;
    m_sid = sid;
    m_isOrg = isOrg;
    m_orgSid = orgSid;
}

int UploadListItem::lifetimeLinesWritten()
{
    return g_lifetimeLines.load();
}

int UploadListItem::uploadStatus() const
{
    return m_status;
}

bool UploadListItem::isOrganisationUpload() const
{
    return m_kind == kKindOrganisation || m_isOrg;
}

void UploadListItem::showFileLabels(const QString &localFilePath)
{
    const QFileInfo info(localFilePath);
    m_fileNameLabel->setText(
        KivBaseUtils::elidedTextToPixelLength(m_fileNameLabel->font(), info.fileName(), kFileNameWidth, Qt::ElideMiddle)
            .first);
    m_fileSizeLabel->setText(KivUtils::transformFileSize(info.size()));
}

void UploadListItem::startUpload(
    const QString &localFilePath, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix)
{
    logUploadLifetime("start", m_instanceId, qulonglong(quintptr(this)));
    m_status = FileTransferStatus_Running;
    if (m_kind == kKindSaveAttachment) {
        saveAttachment(folderId);
        return;
    }
    beginUpload(localFilePath, folderId, std::move(prefix), true);
}

void UploadListItem::startUploadWithoutLogin(
    const QString &localFilePath, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix)
{
    logUploadLifetime("start_without_login", m_instanceId, qulonglong(quintptr(this)));
    m_status = FileTransferStatus_Running;
    if (m_kind == kKindSaveAttachment)
        return;
    beginUpload(localFilePath, folderId, std::move(prefix), false);
}

void UploadListItem::saveAttachment(qulonglong folderId)
{
    const QMap<QString, QVariant> params {
        { QStringLiteral("UID"), QString::number(KivEngine::CoreEngine::instance()->currentUserId()) },
        { QStringLiteral("originId"), QString::number(m_originId) },
        { QStringLiteral("folderId"), QString::number(folderId) },
    };
    const QString url = KivNetworkUtil::buildApiUrl(QStringLiteral("cloudspace/api/appendix/saveFile"), QString());
    KivNetworkUtil::instance()
        ->postUrlEncoded(url, RequestParams(params))
        ->run(this, [this](KivNetworkResultPtr result) {
            const KivNetworkResult &r = *result;
            int errNo = r.getErrorNo();
            const int netErr = r.qtNetworkError();
            QString errText = r.getErrorInfoError();
            if (netErr == 0) {
                const QJsonObject json = r.getJsonObject();
                const QJsonValue info = json.value(QStringLiteral("error_info"));
                if (info.isObject()) {
                    if (info.toObject().contains(QStringLiteral("errno")))
                        errNo = info.toObject().value(QStringLiteral("errno")).toInt();
                    else
                        errText = trId("ID_orVanta_CannotGetErrorCode");
                } else {
                    errText = trId("ID_orVanta_CannotParseFileidErrorInfo");
                }
            }
            if (netErr != 0 || errNo != 1)
                logCloudDiskServiceFailure(netErr, errNo, errText);
            // A save that failed on the network is a failure too, so the list
            // does not count it as running for ever.
            if (netErr == 0 && errNo == 1)
                emit uploadSucess(m_originId, QString());
            else
                emit uploadFailed(m_originId, QString());
        });
}

void UploadListItem::beginUpload(
    const QString &localFilePath, qulonglong folderId, QSharedPointer<CosUploadPathPrefixPod> prefix, bool signedIn)
{
    showFileLabels(localFilePath);
    if (signedIn)
        qCInfo(lcKivClouddisk) << "[ZPK Upload] UploadListItem::startUpload, localFilePath:" << localFilePath
                               << "fileSize:" << QFileInfo(localFilePath).size() << "folderId:" << folderId;

    QString urlTemplate;
    QString business;
    if (!signedIn) {
        urlTemplate = QStringLiteral("%1/cloudspace/api/base/uploadTempFile");
        business = QStringLiteral("上传");
    } else if (isOrganisationUpload()) {
        urlTemplate = QStringLiteral("%1/cloudspace/api/organization/file/upload");
        business = QStringLiteral("组织盘文件");
    } else if (m_isClass) {
        urlTemplate = QStringLiteral("%1/clouddisk/api/course/uploadFiles");
        business = QStringLiteral("班级文件");
    } else {
        urlTemplate = QStringLiteral("%1/cloudspace/api/user/uploadFileMix");
        business = QStringLiteral("云盘文件");
    }
    const QString url = urlTemplate.arg(serverAddress(), 0, QLatin1Char(' '));
    const time_t timestamp = time_t(KivTime::getSecsSinceEpoch());
    if (signedIn)
        qCInfo(lcKivClouddisk) << "[ZPK Upload] UploadListItem::startUpload, uploadUrl:"
                               << KivUtils::loggableAddress(QUrl(url)) << "business:" << business;

    const int instanceId = m_instanceId;
    // The row may be gone when the preparation answers; the live set tells.
    UploadListItem *row = this;
    QString taskId;
    if (signedIn) {
        const qulonglong uid = KivEngine::CoreEngine::instance()->currentUserId();
        const qulonglong sid = m_sid;
        FileUploadManager::instance()->requestUploadCloudDiskFile(
            localFilePath,
            [row, uid, timestamp, localFilePath, folderId, sid, url, business, instanceId](
                QString id, int code, QString storagePath, int size) {
                if (rowAlive(instanceId, localFilePath, storagePath))
                    row->uploadFunc(uid, timestamp, localFilePath, folderId, sid, url, business, id, code, storagePath,
                        size, instanceId);
            },
            taskId, prefix);
    } else {
        FileUploadManager::instance()->requestUploadCloudDiskFileWithoutLog(
            localFilePath,
            [row, timestamp, localFilePath, url, business, instanceId](
                QString id, int code, QString storagePath, int size) {
                if (rowAlive(instanceId, localFilePath, storagePath))
                    row->uploadFuncWithoutLogin(
                        timestamp, localFilePath, url, business, id, code, storagePath, size, instanceId);
            },
            taskId, prefix);
    }
    m_taskId = taskId;
}

void UploadListItem::uploadFunc(qulonglong uid, time_t timestamp, QString filePath, qulonglong folderId, qulonglong sid,
    QString actionUrl, QString business, QString strtaskId, int icode, QString strpath, int ifilesize, int instanceId)
{
    Q_UNUSED(business)
    Q_UNUSED(strtaskId)
    if (!rowAlive(instanceId, filePath))
        return;
    logUploadLifetime("callback", instanceId, qulonglong(quintptr(this)));
    sendPrepared(true, uid, timestamp, filePath, folderId, sid, actionUrl, icode, strpath, ifilesize);
}

void UploadListItem::uploadFuncWithoutLogin(time_t timestamp, QString filePath, QString actionUrl, QString business,
    QString strtaskId, int icode, QString strpath, int ifilesize, int instanceId)
{
    Q_UNUSED(business)
    Q_UNUSED(strtaskId)
    if (!rowAlive(instanceId, filePath))
        return;
    logUploadLifetime("callback_without_login", instanceId, qulonglong(quintptr(this)));
    sendPrepared(false, 0, timestamp, filePath, 0, 0, actionUrl, icode, strpath, ifilesize);
}

void UploadListItem::sendPrepared(bool signedIn, qulonglong uid, time_t timestamp, const QString &filePath,
    qulonglong folderId, qulonglong sid, const QString &actionUrl, int icode, const QString &strpath, int ifilesize)
{
    // Without a storage path there is nothing to send: the row fails under
    // an id of its own, which no other row holds.
    if (strpath.isEmpty()) {
        publishFailure(KivBaseUtils::createUuid());
        return;
    }

    // Form values are taken as percent-encoded, so a "%" of a file name is
    // written as "%25" to arrive unchanged.
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("source"), QStringLiteral("1"));
    form.addQueryItem(QStringLiteral("version"), QCoreApplication::applicationVersion());
    form.addQueryItem(QStringLiteral("ignoreSign"), QStringLiteral("source,version,fileData"));

    const QString fileName = QFileInfo(filePath).fileName();
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("timeStamp"), QString::number(qint64(timestamp)));
    fields.insert(QStringLiteral("fileName"), fileName);
    fields.insert(QStringLiteral("fileSize"), QString::number(ifilesize));
    fields.insert(QStringLiteral("filePath"), strpath);
    if (!signedIn) {
        fields.insert(QStringLiteral("UID"), QStringLiteral("1000084"));
    } else if (isOrganisationUpload()) {
        fields.insert(QStringLiteral("UID"), QString::number(uid));
        fields.insert(QStringLiteral("folderId"), QString::number(folderId));
        fields.insert(QStringLiteral("sid"), QString::number(m_isOrg ? m_orgSid : sid));
    } else {
        fields.insert(QStringLiteral("UID"), QString::number(uid));
        fields.insert(QStringLiteral("folderId"), QString::number(folderId));
        fields.insert(QStringLiteral("fileType"), QStringLiteral("1"));
        if (m_isClass) {
            fields.insert(QStringLiteral("courseId"), QString::number(m_courseId));
            const auto cluster = KivEngine::ContactsEngine::instance()->getClusterInfo(
                KivEngine::ClusterID(m_courseId, KivEngine::ClusterID::Unknown));
            fields.insert(QStringLiteral("sid"), QString::number(cluster ? cluster->schoolId() : 0));
        }
    }
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        form.addQueryItem(it.key(), QString(it.value()).replace(QLatin1Char('%'), QLatin1String("%25")));
    form.addQueryItem(QStringLiteral("sign"), KivNetworkConfig::getSignKey(fields));

    QString localTaskId;
    FileTransferManager *transfers = FileTransferManager::instance();
    const int result = signedIn
        ? transfers->uploadFilePath(QUrl(actionUrl), form, localTaskId, FileTransferTrackPod())
        : transfers->uploadFilePathWithouLogin(QUrl(actionUrl), form, localTaskId, FileTransferTrackPod());
    if (result != FileTransferManager::Started) {
        // Nothing is under way, so nothing else would ever end the row.
        publishFailure(m_taskId);
        return;
    }
    m_taskId = localTaskId;
    if (icode == FileUploadManager::PrepareFailed)
        publishFailure(localTaskId);
}

void UploadListItem::publishFailure(const QString &taskId)
{
    m_taskId = taskId;
    emit FileTransferManager::instance()->updateStatus(taskId, FileTransferStatus_Failed, QJsonObject(), 0, 1);
}

void UploadListItem::showProgress(qlonglong done, qlonglong total)
{
    const float share = float(done) / float(total) * 100.0f;
    const int percent = qBound(0, int(share), 100);
    m_progressBar->setValue(percent);
    m_progressLabel->setText(QStringLiteral("%1%").arg(percent));
}

void UploadListItem::onUpdateProcess(
    QString taskId, QString speed, QString remainingTime, qlonglong transferSize, qlonglong totalSize)
{
    Q_UNUSED(speed)
    Q_UNUSED(remainingTime)
    if (taskId != m_taskId || transferSize == 0 || totalSize <= 0)
        return;
    showProgress(transferSize, totalSize);
}

void UploadListItem::onUpdateProcess_FileUploadManager(QString taskId, qlonglong bytesSent, qlonglong bytesTota)
{
    if (taskId != m_taskId || bytesTota <= 0)
        return;
    showProgress(bytesSent, bytesTota);
}

void UploadListItem::onFileTransferTaskFinish(
    QString taskId, FileTransferStatus transferStatus, QJsonObject jsonData, int networkError, int errorNo)
{
    if (taskId != m_taskId)
        return;
    m_status = transferStatus;
    const auto fileIdOf = [&jsonData] {
        const QString key
            = jsonData.contains(QStringLiteral("userFileId")) ? QStringLiteral("userFileId") : QStringLiteral("fileId");
        return jsonData.value(key).toVariant().toULongLong();
    };
    switch (transferStatus) {
    case FileTransferStatus_Finished: {
        qCInfo(lcKivClouddisk) << "jsonData----->" << jsonData;
        m_statusButton->setStyleSheet(QLatin1String(kStatusStyleSuccess));
        m_progressLabel->hide();
        emit uploadSucess(fileIdOf(), jsonData.value(QStringLiteral("fileName")).toString());
        KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
        emit engine->signalRefreshCloudDisk(CLOUD_DISK_TYPE_MY_FILES);
        emit engine->signalRefreshCloudDisk(CLOUD_DISK_TYPE_RECENT_FILES);
        break;
    }
    case FileTransferStatus_Running:
        m_statusButton->setStyleSheet(QLatin1String(kStatusStyleLoading));
        break;
    case FileTransferStatus_Failed: {
        const QString errText = HttpBridgeError::convertGeneralError(networkError, errorNo);
        qCInfo(lcKivClouddisk) << "Upload failed to clouddisk:" << jsonData << errText;
        m_progressLabel->setText(QStringLiteral("<span style=\"color:%1;font-size=12px;\">%2</span>")
                                     .arg(toString(KivColor::textColor(0)), trId("ID_UploadFailed")));
        m_statusButton->setStyleSheet(QLatin1String(kStatusStyleFailed));
        m_statusButton->setToolTip(errText);
        emit uploadFailed(fileIdOf(), QString());
        break;
    }
    default:
        break;
    }
}

UploadAsEditListItem::UploadAsEditListItem(QWidget *parent) : UploadListItem(parent) { }

void UploadAsEditListItem::startUpload(const QString &localFilePath, qulonglong fileId, qulonglong folderId)
{
    m_status = FileTransferStatus_Running;
    qCInfo(lcKivClouddisk) << "[ZPK Upload] UploadAsEditListItem::startUpload, localFilePath:" << localFilePath
                           << "fileSize:" << QFileInfo(localFilePath).size() << "fileId:" << fileId
                           << "folderId:" << folderId;
    showFileLabels(localFilePath);
    const QPointer<UploadAsEditListItem> self(this);
    QString taskId;
    FileUploadManager::instance()->requestEditFileOnline(taskId, qint64(fileId), m_courseId, localFilePath, m_kind,
        folderId, m_sid, [self](QString id, int networkError, int errorNo, QString errorString) {
            if (self)
                self->slot_editFileOnline(id, networkError, errorNo, errorString);
        });
    m_taskId = taskId;
}

void UploadAsEditListItem::slot_editFileOnline(QString strTaskId, int networkError, int errorNo, QString errorString)
{
    Q_UNUSED(errorString)
    if (strTaskId != m_taskId)
        return;
    const bool ok = networkError == 0 && errorNo == 1;
    emit FileTransferManager::instance()->updateStatus(
        m_taskId, ok ? FileTransferStatus_Finished : FileTransferStatus_Failed, QJsonObject(), networkError, errorNo);
}
