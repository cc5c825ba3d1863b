#include "GlobalWebBridge.h"
#include "GlobalWebBridge_p.h"
#include "KivLogging_p.h"

#include "AsyncFuture.h"
#include "ContactsEngine.h"
#include "CoreEngine.h"
#include "CourseEngine.h"
#include "KivBaseUtils.h"
#include "KivLbServerInfo.h"
#include "KivNetworkConfig.h"
#include "KivSettings.h"
#include "KivTime.h"
#include "KivUtilsWeb.h"
#include "KivWebViewInterface.h"
#include "Model.h"
#include "PageAvatar_p.h"
#include "SchoolSettingManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

namespace {

const QString kShowGuideKey = QStringLiteral("ShowOrVanta");

QString withoutScheme(const QString &address)
{
    const int at = address.lastIndexOf(QLatin1String("://"));
    return at < 0 ? address : address.mid(at + 3);
}

// The screen class is asked once per process: pages must not see it change.
bool largeScreen()
{
    static const bool large = KivBaseUtils::isLargeScreen();
    return large;
}

std::shared_ptr<KivEngine::ClusterInfo> clusterOf(quint64 id)
{
    return KivEngine::ContactsEngine::instance()->getClusterInfo(
        KivEngine::ClusterID(id, KivEngine::ClusterID::Unknown));
}

QJsonObject courseAnswer(const KivEngine::CourseInfo &course, const QString &courseware)
{
    return QJsonObject { { QStringLiteral("SID"), QString::number(course.schoolId) },
        { QStringLiteral("courseID"), QString::number(course.courseId) },
        { QStringLiteral("timeTag"), QString::number(course.timeTag) },
        { QStringLiteral("masterUID"), QString::number(course.masterUid) },
        { QStringLiteral("status"), QString::number(course.status) },
        { QStringLiteral("type"), QString::number(course.type) },
        { QStringLiteral("attribute"), QString::number(course.attribute) },
        { QStringLiteral("expiryTime"), QString::number(course.expiryTime) },
        { QStringLiteral("createTime"), QString::number(course.createTime) },
        { QStringLiteral("courseName"), course.courseName }, { QStringLiteral("brief"), course.brief },
        { QStringLiteral("courseware"), courseware } };
}

QJsonObject schoolAnswer(const KivEngine::SchoolInfo &school)
{
    return QJsonObject { { QStringLiteral("sid"), QString::number(school.schoolId) },
        { QStringLiteral("status"), QString::number(school.status) },
        { QStringLiteral("type"), QString::number(school.type) },
        { QStringLiteral("authentication"), QString::number(school.authentication) },
        { QStringLiteral("attribute"), QString::number(school.attribute) }, { QStringLiteral("name"), school.name },
        { QStringLiteral("photoUrl"), school.photoUrl }, { QStringLiteral("notice"), school.notice },
        { QStringLiteral("brief"), KivBaseUtils::stringToJsonObject(school.brief) },
        { QStringLiteral("createTime"), QString::number(school.createTime) } };
}

const QString kEmptyAnswer = QStringLiteral("{}");

} // namespace

QString GlobalWebBridge::currentCourseId() const
{
    if (!m_courseId.isEmpty())
        return m_courseId;
    KivWebViewInterface *view = viewInterface();
    return view ? view->i_getCourseId() : QString();
}

qulonglong GlobalWebBridge::serverDate()
{
    if (!pageTrusted("serverDate"))
        return 0;
    return qulonglong(KivTime::getSecsSinceEpoch());
}

QString GlobalWebBridge::clientInfo()
{
    if (!pageTrusted("clientInfo"))
        return QString();
    const KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    const KivSettings *settings = KivSettings::instance();
    KivWebViewInterface *view = viewInterface();
    const QPointer<Model> model = Model::getInstance();
    // A local setting can only switch the guide on; the back end decides otherwise.
    const bool showGuide = settings->getSetting(kShowGuideKey, false).toBool()
        || settings->getBackgroundConfig(kShowGuideKey, true).toBool();
    const QJsonObject hosts { { QStringLiteral("static"), withoutScheme(engine->staticServerAddress().toString()) },
        { QStringLiteral("dynamic"), withoutScheme(engine->apiServerAddress().toString()) },
        { QStringLiteral("source"), KivLbServerInfo::getDomainUrlByLbServer(false, false) } };
    const QJsonObject versions { { QStringLiteral("cloudDisk"), 11 }, { QStringLiteral("exam"), 5 },
        { QStringLiteral("ppt"), 1 }, { QStringLiteral("lms"), 7 }, { QStringLiteral("resourceCenter"), 1 },
        { QStringLiteral("materialLibrary"), 1 }, { QStringLiteral("glidex"), 1 } };
    const QJsonObject info { { QStringLiteral("version"), QCoreApplication::applicationVersion() },
        { QStringLiteral("language"), settings->getWebUseLang() },
        { QStringLiteral("isRoom"), view && view->i_theme() == KivWebViewInterface::ThemeClassroom ? 1 : 0 },
        { QStringLiteral("OSType"), QStringLiteral("Windows") },
        { QStringLiteral("deviceType"), largeScreen() ? QStringLiteral("PC_TV") : QStringLiteral("pc") },
        { QStringLiteral("TemBrixType"), QStringLiteral("Tembrix") }, { QStringLiteral("hosts"), hosts },
        { QStringLiteral("webVersion"), QStringLiteral("10") }, { QStringLiteral("versions"), versions },
        { QStringLiteral("classroomMode"),
            model && model->isTabletClass() ? QStringLiteral("2") : QStringLiteral("1") },
        { QStringLiteral("showGuide"), showGuide ? QStringLiteral("1") : QStringLiteral("0") },
        { QStringLiteral("deviceId"), engine->deviceId() } };
    const QString json = compact(info);
    qCInfo(lcKivWeb).noquote() << "GlobalWebBridge::clientInfo:" << json;
    return json;
}

QString GlobalWebBridge::userInfo()
{
    if (!pageTrusted("userInfo"))
        return QString();
    const KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    const quint64 uid = engine->currentUserId();
    // One reading: the safe key and its time stamp belong together.
    const qint64 now = KivTime::getSecsSinceEpoch();
    return compact(QJsonObject { { QStringLiteral("id"), QString::number(uid) },
        { QStringLiteral("email"), engine->currentUserEmail() },
        { QStringLiteral("oversea"), engine->isDomesticAccount() ? 0 : 1 },
        { QStringLiteral("phone"), engine->currentUserPhone() },
        { QStringLiteral("role"), engine->isTeacherRole() ? QStringLiteral("2") : QStringLiteral("1") },
        { QStringLiteral("safeKey"), KivNetworkConfig::getSafeKey(uid, now) },
        { QStringLiteral("timeStamp"), QString::number(now) },
        { QStringLiteral("nickname"), engine->currentUserNickname() },
        { QStringLiteral("avatar"), pageAvatarAddress(uid) } });
}

int GlobalWebBridge::getRoomUserType()
{
    if (!pageTrusted("getRoomUserType"))
        return 0;
    const QPointer<Model> model = Model::getInstance();
    return model ? int(model->getIdentity(KivEngine::CoreEngine::instance()->currentUserId())) : 0;
}

QString GlobalWebBridge::schoolInfo()
{
    if (!pageTrusted("schoolInfo"))
        return QString();
    const QString courseId = currentCourseId();
    const auto cluster = clusterOf(courseId.toULongLong());
    const QSharedPointer<BridgeContextPod> pod = getContextPod();
    const QString schoolId = cluster ? QString::number(cluster->schoolId()) : pod ? pod->schoolId : QString();
    const QString answer = compact(QJsonObject { { QStringLiteral("schoolId"), schoolId } });
    KivWebViewInterface *view = viewInterface();
    qCInfo(lcKivWeb).noquote() << "GlobalWebBridge schoolInfo:" << answer << "courseId:" << courseId << m_courseId
                               << "from url" << (view ? KivUtils::loggableAddress(view->i_url()) : QString());
    return answer;
}

QString GlobalWebBridge::getSchoolInfoByCourseId(const QString &requestData)
{
    if (!pageTrusted("getSchoolInfoByCourseId"))
        return QString();
    const QString requested
        = KivBaseUtils::stringToJsonObject(requestData).value(QStringLiteral("courseId")).toString();
    // Ids of 2^32 and more count as none here.
    bool ok = false;
    const uint asked = requested.toUInt(&ok);
    QJsonObject answer;
    if (ok && asked != 0) {
        QString schoolId;
        if (const auto cluster = clusterOf(asked))
            schoolId = QString::number(cluster->schoolId());
        else if (const auto course = KivEngine::CourseEngine::instance()->getCachedCourseInfo(asked))
            schoolId = QString::number(course->schoolId);
        answer.insert(QStringLiteral("schoolId"), schoolId);
    }
    const QString courseId = currentCourseId();
    const QSharedPointer<BridgeContextPod> pod = getContextPod();
    if (const auto cluster = clusterOf(courseId.toULongLong())) {
        answer.insert(QStringLiteral("schoolIdOfCurrentSelectedCourse"), QString::number(cluster->schoolId()));
    } else if (pod) {
        answer.insert(QStringLiteral("schoolIdOfCurrentSelectedCourse"), pod->schoolId);
        qCInfo(lcKivWeb).noquote() << "use contextPod sid" << pod->schoolId;
    }
    answer.insert(QStringLiteral("currentSelectedCourseId"), courseId);
    answer.insert(QStringLiteral("courseId"), requested);
    const QString json = compact(answer);
    KivWebViewInterface *view = viewInterface();
    qCInfo(lcKivWeb).noquote() << "GlobalWebBridge schoolInfo:" << json << "courseId:" << courseId << m_courseId
                               << " request data" << requestData << "from url"
                               << (view ? KivUtils::loggableAddress(view->i_url()) : QString());
    return json;
}

void GlobalWebBridge::getFullSchoolInfo(const QString &requestData)
{
    if (!pageTrusted("getFullSchoolInfo"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    const QString cbKey = requestText(request, QStringLiteral("cbKey"));
    const QString tag = QStringLiteral("getFullSchoolInfo");
    AsyncFuture::observe(
        KivEngine::CourseEngine::instance()->getSchoolInfoAsync(requestId(request, QStringLiteral("sid")), false))
        .subscribe(
            this,
            [this, cbKey, tag](const QSharedPointer<KivEngine::SchoolInfo> &school) {
                commonCallback(cbKey, school ? compact(schoolAnswer(*school)) : kEmptyAnswer, true, tag);
            },
            [this, cbKey, tag] {
                qCInfo(lcKivWeb) << "get full schoolinfo failed";
                commonCallback(cbKey, kEmptyAnswer, true, tag);
            });
}

void GlobalWebBridge::getSchoolSetting(const QString &requestData)
{
    if (!pageTrusted("getSchoolSetting"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    const QString cbKey = requestText(request, QStringLiteral("cbKey"));
    const QString tag = QStringLiteral("getSchoolSetting");
    // A cancelled query is answered too: the page would wait for ever.
    AsyncFuture::observe(Org::SchoolSettingManager::getInstance()->getShoolSettingInfoAsync(
                             requestId(request, QStringLiteral("sid")), false))
        .subscribe(
            this,
            [this, cbKey, tag](const QSharedPointer<Org::SchoolSettingInfo> &setting) {
                QJsonObject answer;
                if (setting)
                    answer.insert(QStringLiteral("schoolSettingInfo"), setting->getRawResponse());
                commonCallback(cbKey, compact(answer), true, tag);
            },
            [this, cbKey, tag] { commonCallback(cbKey, kEmptyAnswer, true, tag); });
}

void GlobalWebBridge::getFullCourseInfo(const QString &requestData)
{
    if (!pageTrusted("getFullCourseInfo"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    const quint64 schoolId = requestId(request, QStringLiteral("SID"));
    const quint64 courseId = requestId(request, QStringLiteral("courseId"));
    const QString cbKey = requestText(request, QStringLiteral("cbKey"));
    const QString tag = QStringLiteral("getFullCourseInfo");
    qCInfo(lcKivWeb).noquote() << " GetCourseInfoRequest request " << requestData;

    // Only the first request per course in a process asks for a refresh.
    static QSet<quint64> refreshedCourses;
    bool refresh = false;
    const auto cluster = clusterOf(courseId);
    if (cluster && !cluster->isValid(KivEngine::CoreEngine::instance()->currentUserId())
        && !refreshedCourses.contains(courseId)) {
        refreshedCourses.insert(courseId);
        refresh = true;
    }
    KivEngine::CourseEngine *engine = KivEngine::CourseEngine::instance();
    const auto answerEmpty = [this, cbKey, tag] { commonCallback(cbKey, kEmptyAnswer, true, tag); };
    AsyncFuture::observe(engine->getCourseInfoAsync(schoolId, courseId, refresh))
        .subscribe(
            this,
            [this, engine, schoolId, courseId, cbKey, tag, answerEmpty](
                const QSharedPointer<KivEngine::CourseInfo> &course) {
                if (!course) {
                    answerEmpty();
                    return;
                }
                const auto answer = [this, course, courseId, cbKey, tag](const KivEngine::CoursewareResult &result) {
                    if (!result.ok)
                        qCInfo(lcKivWeb).noquote() << "oops failed get courseware" << courseId;
                    commonCallback(cbKey, compact(courseAnswer(*course, result.text)), true, tag);
                };
                AsyncFuture::observe(engine->getCoursewareAsync(schoolId, courseId)).subscribe(this, answer, [answer] {
                    answer(KivEngine::CoursewareResult());
                });
            },
            answerEmpty);
}

QString GlobalWebBridge::getSomeClusterInfo(const QString &clusterIdsInJson)
{
    if (!pageTrusted("getSomeClusterInfo"))
        return QString();
    return Model::getSomeClusterInfo(clusterIdsInJson);
}
