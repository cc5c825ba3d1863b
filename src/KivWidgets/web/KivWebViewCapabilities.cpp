#include "KivWebViewCapabilities_p.h"

#include "AwardDataNew.h"
#include "ClassroomControlCenter.h"
#include "CommandClassroomState.h"
#include "JointClass.h"
#include "KivLogging_p.h"
#include "KivNetworkPutTask.h"
#include "KivNetworkUtil.h"
#include "KivPixmapHelper.h"
#include "KivSettings.h"
#include "Model.h"
#include "PageAvatar_p.h"
#include "PrScrnProxy.h"

#include <QBuffer>
#include <QDebug>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QtConcurrent>

#include <cmath>
#include <limits>
#include <set>

namespace {

const QString kGetInfo = QStringLiteral("basicCapacity_getInfo");
const QString kUpdateStatus = QStringLiteral("basicCapacity_updateStatus");
const QString kInsertPicture = QStringLiteral("basicCapacity_insertPicture");
const QString kSendTrophy = QStringLiteral("basicCapacity_sendTrophy");
const QString kCode = QStringLiteral("code");
const QString kMessage = QStringLiteral("message");
const QString kId = QStringLiteral("id");

constexpr int kSceneOutsideClassroom = 5;
constexpr int kSceneLocalClassroom = 1;
constexpr int kSceneMasterClassroom = 2;
constexpr int kSceneSubClassroom = 3;
constexpr int kSceneOtherClassroom = 4;
constexpr int kDeviceType = 1;

enum CaptureType {
    DirectCapture = 0,
    HideWebPageCapture = 1,
    HideClassroomCapture = 2,
    CameraPhoto = 3,
    LocalFile = 4
};

int g_cameraPhotoTimeoutMs = KivPageCapabilities::kCameraPhotoTimeoutMs;

QJsonValue idValue(quint64 id)
{
    return QJsonValue(qint64(id));
}

QString uiLang()
{
    return KivSettings::instance(QString())->getUiLang();
}

QJsonObject infoOutsideClassroom(const KivPageCapabilities::ViewState &state)
{
    return QJsonObject { { QStringLiteral("status"), state.webStatus }, { QStringLiteral("webData"), state.webData },
        { QStringLiteral("identity"), 0 }, { QStringLiteral("schoolId"), 0 }, { QStringLiteral("courseId"), 0 },
        { QStringLiteral("subCourseId"), 0 }, { QStringLiteral("classId"), 0 }, { QStringLiteral("subClassId"), 0 },
        { QStringLiteral("subClassIds"), QJsonArray() }, { QStringLiteral("mainTeacherUid"), 0 },
        { QStringLiteral("uid"), idValue(Model::getLocalUserId()) },
        { QStringLiteral("currentStudentId"), idValue(state.currentStudentId) },
        { QStringLiteral("clientId"), QString() }, { QStringLiteral("nickname"), QString() },
        { QStringLiteral("avatar"), QString() }, { QStringLiteral("deviceType"), kDeviceType },
        { QStringLiteral("lang"), uiLang() }, { QStringLiteral("scene"), kSceneOutsideClassroom } };
}

} // namespace

namespace KivPageCapabilities {

quint64 unsignedId(const QJsonValue &value)
{
    const QVariant number = value.toVariant();
    if (number.userType() == QMetaType::LongLong)
        return number.toLongLong() > 0 ? quint64(number.toLongLong()) : 0;
    if (!value.isDouble())
        return 0;
    const double d = std::trunc(value.toDouble());
    if (!(d > 0) || d >= 18446744073709551616.0)
        return 0;
    return quint64(d);
}

QJsonObject pageInfo(const ViewState &state)
{
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return infoOutsideClassroom(state);

    const std::shared_ptr<CommandClassroomState> room = model->getClassroomState();
    const quint64 uid = Model::getLocalUserId();
    quint64 courseId = 0;
    quint64 subCourseId = 0;
    quint64 classId = 0;
    quint64 subClassId = 0;
    int scene = kSceneOutsideClassroom;
    if (room) {
        if (room->isSlaveClassroom()) {
            courseId = room->getMasterCourseId();
            subCourseId = room->getCourseId();
            classId = room->getMasterClassId();
            subClassId = room->getClassroomId();
        } else {
            courseId = room->getCourseId();
            classId = room->getClassroomId();
        }
        if (model->isLocalClassroom())
            scene = kSceneLocalClassroom;
        else if (room->isSlaveClassroom())
            scene = kSceneSubClassroom;
        else if (room->isMasterClassroom())
            scene = kSceneMasterClassroom;
        else
            scene = kSceneOtherClassroom;
    }
    if (state.sceneOverride >= 0)
        scene = state.sceneOverride;

    const bool hidden = state.sceneOverride == kSceneOutsideClassroom;
    QJsonArray subClassIds;
    if (!hidden && room && room->isMasterClassroom()) {
        const std::set<JointClass::ClassKey> slaves
            = JointClass::getSlaveClassList({ room->getSchoolId(), courseId, classId });
        for (const JointClass::ClassKey &slave : slaves)
            subClassIds.append(idValue(slave.classroomId));
    }
    return QJsonObject { { QStringLiteral("status"), hidden ? 0 : state.webStatus },
        { QStringLiteral("webData"), hidden ? QJsonObject() : state.webData },
        { QStringLiteral("identity"), int(model->getIdentity(uid)) },
        { QStringLiteral("schoolId"), idValue(model->getSchoolId()) },
        { QStringLiteral("courseId"), idValue(hidden ? 0 : courseId) },
        { QStringLiteral("subCourseId"), idValue(hidden ? 0 : subCourseId) },
        { QStringLiteral("classId"), idValue(hidden ? 0 : classId) },
        { QStringLiteral("subClassId"), idValue(hidden ? 0 : subClassId) },
        { QStringLiteral("subClassIds"), subClassIds },
        { QStringLiteral("mainTeacherUid"), idValue(hidden ? 0 : model->getTeacherId()) },
        { QStringLiteral("uid"), idValue(uid) },
        { QStringLiteral("currentStudentId"), idValue(hidden ? 0 : state.currentStudentId) },
        { QStringLiteral("clientId"), hidden ? QJsonValue(QString()) : idValue(model->getClientID()) },
        { QStringLiteral("nickname"), model->getUserName(uid) }, { QStringLiteral("avatar"), pageAvatarAddress(uid) },
        { QStringLiteral("deviceType"), kDeviceType }, { QStringLiteral("lang"), uiLang() },
        { QStringLiteral("scene"), scene } };
}

QJsonObject sendTrophies(const QJsonObject &data)
{
    AwardDataNew *service = AwardDataNew::getInstance();
    if (!service)
        return QJsonObject { { kCode, -1 }, { kMessage, QStringLiteral("AwardDataNew not available") } };
    const QJsonArray classrooms = data.value(QStringLiteral("classrooms")).toArray();
    if (classrooms.isEmpty())
        return QJsonObject { { kCode, -1 }, { kMessage, QStringLiteral("classrooms is empty") } };
    for (const QJsonValue &entry : classrooms) {
        const QJsonObject classroom = entry.toObject();
        const quint64 classroomId = unsignedId(classroom.value(QStringLiteral("classroomId")));
        std::set<quint64> uids;
        const QJsonArray members = classroom.value(QStringLiteral("uids")).toArray();
        for (const QJsonValue &member : members) {
            if (const quint64 uid = unsignedId(member))
                uids.insert(uid);
        }
        if (!uids.empty())
            service->award(uids, classroomId, false);
    }
    return QJsonObject { { kCode, 0 }, { kMessage, QString() } };
}

ScreenshotRequest screenshotRequest(const QJsonObject &data)
{
    ScreenshotRequest request;
    const double id = std::trunc(data.value(kId).toDouble(0));
    const double limit = double(std::numeric_limits<qint64>::max());
    request.id = std::isfinite(id) && id > -limit && id < limit ? qint64(id) : 0;
    request.type = data.value(QStringLiteral("type")).toInt(0);
    request.uploadUrl = data.value(QStringLiteral("uploadUrl")).toString();
    return request;
}

int grabDelayMs(int type)
{
    switch (type) {
    case DirectCapture:
    case LocalFile:
        return 0;
    case HideClassroomCapture:
        return 500;
    default:
        return 300;
    }
}

QString addressForLog(const QString &url)
{
    return url.left(url.indexOf(QLatin1Char('?')));
}

QString withoutQuery(QString text, const QString &url)
{
    const QUrl address(url);
    const QString forms[]
        = { url, address.toString(), address.toString(QUrl::FullyEncoded), address.toDisplayString() };
    for (const QString &form : forms) {
        if (!form.isEmpty())
            text.replace(form, addressForLog(form));
    }
    return text;
}

int cameraPhotoTimeoutMs()
{
    return g_cameraPhotoTimeoutMs;
}

void setCameraPhotoTimeoutMs(int ms)
{
    g_cameraPhotoTimeoutMs = ms;
}

} // namespace KivPageCapabilities

void KivWebView::handlePageMessage(const QString &type, const QString &id, const QString &data, const QString &cbId)
{
    const bool capability = type == kGetInfo || type == kUpdateStatus || type == kInsertPicture || type == kSendTrophy;
    // Only the capabilities read the data here; everything else goes on as text.
    const QJsonObject object = capability ? QJsonDocument::fromJson(data.toUtf8()).object() : QJsonObject();
    if (type == kGetInfo) {
        handleGetInfo(id, object);
    } else if (type == kUpdateStatus) {
        m_webStatus = object.value(QStringLiteral("status")).toInt(0);
        m_currentStudentId = object.value(QStringLiteral("currentStudentId")).toVariant().toULongLong();
        m_webData = object.value(QStringLiteral("webData")).toObject();
    } else if (type == kInsertPicture) {
        m_screenshotQueue.append(KivPageCapabilities::screenshotRequest(object));
        qCInfo(lcKivWeb) << "Screenshot request enqueued, id:" << m_screenshotQueue.constLast().id
                         << "queue size:" << m_screenshotQueue.size();
        if (!m_screenshotBusy)
            processNextScreenshotRequest();
    } else if (type == kSendTrophy) {
        handleSendTrophy(id, object);
    }
    emit postMessage(type, id, data, cbId);
}

void KivWebView::handleGetInfo(const QString &id, const QJsonObject &)
{
    onMessageForPostMessage(id,
        KivPageCapabilities::pageInfo({ m_webStatus, m_webData, m_currentStudentId, m_sceneOverride }), kGetInfo, true,
        QString());
}

void KivWebView::handleSendTrophy(const QString &, const QJsonObject &data)
{
    onMessageForPostMessage(QString(), KivPageCapabilities::sendTrophies(data), kSendTrophy, true, QString());
}

void KivWebView::replyPicture(qint64 id, const QString &message)
{
    onMessageForPostMessage(
        QString(), QJsonObject { { kId, id }, { kCode, -1 }, { kMessage, message } }, kInsertPicture, true, QString());
}

void KivWebView::processNextScreenshotRequest()
{
    if (m_screenshotQueue.isEmpty()) {
        m_screenshotBusy = false;
        return;
    }
    m_screenshotBusy = true;
    const ScreenshotRequest &head = m_screenshotQueue.constFirst();
    m_captureTypeInProgress = head.type;
    switch (head.type) {
    case HideWebPageCapture:
        emit signalHideWebViewBySnapshot(HideWebPage);
        break;
    case HideClassroomCapture:
        emit signalHideWebViewBySnapshot(HideClassroom);
        break;
    case CameraPhoto:
        m_cameraTimer->start(KivPageCapabilities::cameraPhotoTimeoutMs());
        emit ClassroomControlCenter::instance()->signalAuxiliaryCameraPhotoRequested(this);
        return;
    case LocalFile:
        QTimer::singleShot(0, this, &KivWebView::runFileStep);
        return;
    case DirectCapture:
        break;
    default:
        qCWarning(lcKivWeb) << "Unknown screenshot type:" << head.type << "for id:" << head.id;
        break;
    }
    // The page or the classroom must be out of the way before the grab, not just about.
    QTimer::singleShot(
        KivPageCapabilities::grabDelayMs(head.type), Qt::PreciseTimer, this, &KivWebView::startScreenGrab);
}

void KivWebView::startScreenGrab()
{
    PrScrnProxy::instance()->start(QStringLiteral("WebInsertPicture"),
        QSize(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), false, false, this,
        SLOT(onInsertPictureGrabFinished(const QPixmap &)), false);
}

void KivWebView::onCameraPhoto(QObject *requester, const QPixmap &photo)
{
    if (requester != this)
        return;
    if (m_latePhotosOwed > 0) {
        --m_latePhotosOwed;
        return;
    }
    if (m_screenshotQueue.isEmpty() || m_screenshotQueue.constFirst().type != CameraPhoto)
        return;
    m_cameraTimer->stop();
    onInsertPictureGrabFinished(photo);
}

void KivWebView::onCameraPhotoTimeout()
{
    if (m_screenshotQueue.isEmpty() || m_screenshotQueue.constFirst().type != CameraPhoto)
        return;
    qCWarning(lcKivWeb) << "Camera photo timed out for id:" << m_screenshotQueue.constFirst().id;
    ++m_latePhotosOwed;
    onInsertPictureGrabFinished(QPixmap());
}

void KivWebView::onInsertPictureGrabFinished(const QPixmap &pixmap)
{
    if (m_screenshotQueue.isEmpty()) {
        qCWarning(lcKivWeb) << "Screenshot finished but queue is empty!";
        m_screenshotBusy = false;
        return;
    }
    const ScreenshotRequest request = m_screenshotQueue.takeFirst();
    if (m_captureTypeInProgress == HideWebPageCapture || m_captureTypeInProgress == HideClassroomCapture)
        emit signalShowWebViewBySnapshot(HideTypeSnapshot(m_captureTypeInProgress));
    m_captureTypeInProgress = -1;
    if (pixmap.isNull()) {
        replyPicture(request.id, QStringLiteral("Screenshot failed or cancelled"));
        processNextScreenshotRequest();
        return;
    }
    encodeAndUpload(request, pixmap.toImage(), true);
}

void KivWebView::runFileStep()
{
    if (m_screenshotQueue.isEmpty()) {
        m_screenshotBusy = false;
        return;
    }
    const ScreenshotRequest request = m_screenshotQueue.takeFirst();
    const QPointer<KivWebView> self(this);
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select Image"), QString(), tr("Image Files (*.png *.jpg *.jpeg *.bmp);;All Files (*)"));
    // The dialog runs an event loop of its own; the view may be gone after it.
    if (!self)
        return;
    if (path.isEmpty()) {
        replyPicture(request.id, QStringLiteral("User cancelled file selection"));
    } else {
        const QPixmap picture = KivPixmapHelper::loadFromPath(path, KivPixmapHelper::getMaxPixSize());
        if (picture.isNull()) {
            qCWarning(lcKivWeb) << "Failed to load image file for id:" << request.id << "path:" << path;
            replyPicture(request.id, QStringLiteral("Failed to load image file"));
        } else {
            encodeAndUpload(request, picture.toImage(), false);
        }
    }
    m_captureTypeInProgress = -1;
    processNextScreenshotRequest();
}

void KivWebView::encodeAndUpload(const ScreenshotRequest &request, const QImage &image, bool advanceQueue)
{
    if (request.uploadUrl.isEmpty()) {
        replyPicture(request.id, QStringLiteral("Upload URL is empty"));
        if (advanceQueue)
            processNextScreenshotRequest();
        return;
    }
    // The watcher is the view's child: once the view is gone, nothing comes back.
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, request, advanceQueue] {
        const QByteArray png = watcher->result();
        watcher->deleteLater();
        if (png.isEmpty())
            replyPicture(request.id, QStringLiteral("Failed to convert pixmap to PNG"));
        else
            uploadToPresignedUrl(request.id, request.uploadUrl, png);
        if (advanceQueue)
            processNextScreenshotRequest();
    });
    watcher->setFuture(QtConcurrent::run([image] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        return image.save(&buffer, "PNG") ? png : QByteArray();
    }));
}

void KivWebView::uploadToPresignedUrl(qint64 id, const QString &url, const QByteArray &data)
{
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // A file: address would have the picture written over a local file.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        const QString error = QStringLiteral("only http and https addresses are uploaded to");
        qCWarning(lcKivWeb).noquote() << "Upload failed for id:" << id << "Error:" << error;
        replyPicture(id, QStringLiteral("Upload failed: %1").arg(error));
        return;
    }
    const KivNetworkPutTaskPtr task = KivNetworkUtil::instance()->getPutTask(url, data);
    task->setContentType(QStringLiteral("application/octet-stream"));
    task->setCacheEnable(false);
    task->run(QPointer<QObject>(this), [this, id, url](KivNetworkResultPtr result) {
        if (result && result->isSuccess()) {
            qCInfo(lcKivWeb).noquote() << "Upload succeeded for id:" << id
                                       << "URL:" << KivPageCapabilities::addressForLog(url);
            onMessageForPostMessage(QString(),
                QJsonObject { { kId, id }, { kCode, 0 }, { QStringLiteral("response"), result->getJsonObject() } },
                kInsertPicture, true, QString());
            return;
        }
        const QString error = result ? result->getErrorInfoError() : QString();
        qCWarning(lcKivWeb).noquote() << "Upload failed for id:" << id
                                      << "Error:" << KivPageCapabilities::withoutQuery(error, url);
        replyPicture(id, QStringLiteral("Upload failed: %1").arg(error));
    });
}
