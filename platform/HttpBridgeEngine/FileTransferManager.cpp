#include "FileTransferManager.h"

#include "CoreEngine.h"
#include "FileUploadManager.h"
#include "KivNetworkAccessManager.h"
#include "KivNetworkAccessManager_p.h"
#include "KivNetworkResult.h"
#include "KivReplyLimits.h"
#include "KivUtilsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUuid>

#include <memory>

namespace {

QHttpPart textPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(
        QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name).toUtf8());
    part.setBody(value.toUtf8());
    return part;
}

// Quotes and line breaks would end the header value early.
QString headerSafe(QString text)
{
    return text.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

} // namespace

FileTransferManager::FileTransferManager(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<FileTransferStatus>("FileTransferStatus");
}

FileTransferManager *FileTransferManager::instance()
{
    static QPointer<FileTransferManager> manager;
    if (!manager)
        manager = new FileTransferManager(QCoreApplication::instance());
    return manager;
}

QNetworkReply *FileTransferManager::postMultipart(
    const QUrl &url, const QList<QPair<QString, QString>> &fields, const QString &localPath, quint64 userId)
{
    auto *file = new QFile(localPath);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return nullptr;
    }
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &field : fields)
        multiPart->append(textPart(field.first, field.second));
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"fileData\"; filename=\"%1\"")
            .arg(headerSafe(QFileInfo(localPath).fileName()))
            .toUtf8());
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    filePart.setBodyDevice(file);
    file->setParent(multiPart);
    multiPart->append(filePart);

    QNetworkRequest request(url);
    // A silent server would otherwise keep the transfer (and its row) running for ever.
    request.setTransferTimeout(KivNetworkAccessManager::uploadIdleTimeout());
    if (userId != 0)
        request.setRawHeader(QByteArrayLiteral("X-Kiv-User"), QByteArray::number(userId));
    QNetworkReply *reply = KivNetworkInternal::threadManager()->post(request, multiPart);
    multiPart->setParent(reply);
    KivReplyLimits::applyToAnswer(
        reply, KivReplyLimits::maxBytes(KivReplyLimits::Reply), KivReplyLimits::totalTimeout());
    return reply;
}

int FileTransferManager::uploadFilePath(
    const QUrl &actionUrl, const QUrlQuery &form, QString &taskId, FileTransferTrackPod track)
{
    Q_UNUSED(track)
    return startUpload(actionUrl, form, taskId, true);
}

int FileTransferManager::uploadFilePathWithouLogin(
    const QUrl &actionUrl, const QUrlQuery &form, QString &taskId, FileTransferTrackPod track)
{
    Q_UNUSED(track)
    return startUpload(actionUrl, form, taskId, false);
}

int FileTransferManager::startUpload(const QUrl &actionUrl, const QUrlQuery &form, QString &taskId, bool signedIn)
{
    const QString storagePath = form.queryItemValue(QStringLiteral("filePath"), QUrl::FullyDecoded);
    const QString localPath = FileUploadManager::instance()->preparedLocalPath(storagePath);
    if (localPath.isEmpty())
        return NotPrepared;
    // A prepared file is offered once, sent or not.
    FileUploadManager::instance()->forgetPrepared(storagePath);
    if (!actionUrl.isValid() || actionUrl.isRelative())
        return BadUrl;
    QList<QPair<QString, QString>> fields;
    for (const auto &item : form.queryItems(QUrl::FullyDecoded))
        fields.append(item);
    const quint64 userId = signedIn ? KivEngine::CoreEngine::instance()->currentUserId() : 0;
    QNetworkReply *reply = postMultipart(actionUrl, fields, localPath, userId);
    if (!reply)
        return Unreadable;

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    taskId = id;
    // Reported from the event loop, once the caller holds the id.
    QMetaObject::invokeMethod(
        this, [this, id] { emit updateStatus(id, FileTransferStatus_Running, QJsonObject(), 0, 1); },
        Qt::QueuedConnection);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    connect(reply, &QNetworkReply::uploadProgress, this, [this, id, clock](qint64 sent, qint64 total) {
        const qint64 ms = qMax<qint64>(1, clock->elapsed());
        const qint64 perSecond = sent * 1000 / ms;
        const qint64 left = perSecond > 0 && total > sent ? (total - sent) / perSecond : 0;
        emit updateProcess(id, KivUtils::transformFileSize(perSecond) + QStringLiteral("/s"),
            QStringLiteral("%1s").arg(left), sent, total);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, id] {
        reply->deleteLater();
        const KivNetworkResult result = KivNetworkResult::fromReply(reply);
        const bool ok = result.qtNetworkError() == 0 && result.getErrorNo() == 1;
        emit updateStatus(id, ok ? FileTransferStatus_Finished : FileTransferStatus_Failed, result.getDataJsonObject(),
            result.qtNetworkError(), result.getErrorNo());
    });
    return Started;
}
