/*
 * Calls GlobalWebBridge directly on a FakeWebView, which collects the scripts the bridge would run
 * in a page. A test seeds the process-wide engines and settings, calls the bridge, then checks
 * either the returned JSON or the callback script, which callbackOf splits into key and data.
 * Replies from the engines come later on the event loop, after a delay set by a reply plan, so
 * those tests wait for the script. As the seeded objects are shared between tests, init and
 * cleanup put them back around every test row.
 */
#include "FakeWebView.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "web/GlobalWebBridge.h"
#include "web/PageAvatar_p.h"

#include "AvatarManager.h"
#include "ContactsEngine.h"
#include "CoreEngine.h"
#include "CourseEngine.h"
#include "IHttpDynamicConfigService.h"
#include "IShareToChatToolService.h"
#include "KivBaseUtils.h"
#include "KivLbServerInfo.h"
#include "KivNetworkConfig.h"
#include "KivSettings.h"
#include "KivTime.h"
#include "KivUtilsWeb.h"
#include "Model.h"
#include "SchoolSettingManager.h"
#include "StorageManager.h"
#include "ThemeMessageBox.h"
#include "tips/SimpleMessagePopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Text that is not a JSON object gives an empty object, so a comparison with an empty object
// cannot tell a parse failure from an empty answer.
QJsonObject objectOf(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Undoes the escaping of a single-quoted literal, in which an apostrophe carries its own backslash
// and a backslash is doubled.
QString unescape(QString text)
{
    text.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

// The callback key and the data of a window.kivClientAPI.callback('key', 'data') script.
QPair<QString, QJsonObject> callbackOf(const QString &script)
{
    // The opening text is 10 characters long. When it is absent indexOf gives -1 and start becomes
    // 9, which the check below catches as smaller than 10.
    const QString open = QStringLiteral("callback('");
    const int start = script.indexOf(open) + open.size();
    const int middle = script.indexOf(QLatin1String("', '"), start);
    // Searching from the end keeps data that holds the same two characters from being cut short.
    const int end = script.lastIndexOf(QLatin1String("')"));
    // A script in another form gives an empty key and an empty object. The double-quoted key of
    // pageConfirm is such a form, which is why confirmButtons compares the whole script.
    if (start < open.size() || middle < 0 || end < middle)
        return {};
    // The separator of quote, comma, space and quote is 4 characters long, so the data starts at
    // middle + 4. An empty key has middle equal to start and is read correctly.
    return { unescape(script.mid(start, middle - start)),
        objectOf(unescape(script.mid(middle + 4, end - middle - 4))) };
}

// Waits on a real event loop until the view ran count scripts.
bool waitForScripts(const FakeWebView &view, int count, int timeoutMs = 3000)
{
    // More scripts than asked for also end the wait, so a test that needs an exact number has to
    // check the size itself.
    return KivTest::waitUntil([&] { return view.scripts.size() >= count; }, timeoutMs);
}

KivEngine::ClusterInfo cluster(quint64 id, quint64 schoolId)
{
    return KivEngine::ClusterInfo(KivEngine::ClusterID(id), QStringLiteral("class %1").arg(id), schoolId);
}

// Finds the shown top-level widgets of one class. A top-level widget counts as hidden until it is
// first shown, so a box that was created but not opened is left out.
template <typename Box> QList<Box *> topLevels()
{
    QList<Box *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<Box *>(widget); box && !box->isHidden())
            found.append(box);
    }
    return found;
}

// Takes the place of the chat sharing service: it records the ids it is handed, in order, and
// returns whatever the test put in answer.
class ShareService : public IShareToChatToolService
{
public:
    bool answer = true;
    QList<quint64> shared;
    bool shareSingleFileToChatWithFileId(quint64 fileId, QWidget *) override
    {
        shared.append(fileId);
        return answer;
    }
};

} // namespace

class TestBridgeServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clientInfoHosts_data();
    void clientInfoHosts();
    void clientInfoShowGuide_data();
    void clientInfoShowGuide();
    void clientInfoValues();
    void userInfoReadsTheClockOnce();
    void roomUserType();
    void schoolInfoPrefersTheCluster_data();
    void schoolInfoPrefersTheCluster();
    void schoolInfoByCourseId_data();
    void schoolInfoByCourseId();
    void fullSchoolInfo_data();
    void fullSchoolInfo();
    void schoolSetting_data();
    void schoolSetting();
    void fullCourseInfoRefreshesOncePerCourse();
    void fullCourseInfoAnswers_data();
    void fullCourseInfoAnswers();
    void goneBridgeRunsNoHandler();
    void backDoorSettings_data();
    void backDoorSettings();
    void dynamicConfig_data();
    void dynamicConfig();
    void grayscaleFeatures();
    void schoolGrayscaleWaitsAtMostThreeSeconds();
    void schoolGrayscaleWithTheBridgeGoneDuringTheWait();
    void storageKeysSurviveANewStorage();
    void webDataAndConfiguration();
    void confirmButtons_data();
    void confirmButtons();
    void confirmWithoutLabelsGetsNoBox();
    void messageDuration_data();
    void messageDuration();
    void weblogWritesOneLine();
    void notices();
    void serviceAccountAndSharing();
    void untrustedPageGetsNothing();

private:
    QTemporaryDir m_dir;
};

// Qt Test runs this before each test function and before each row of a data-driven one. Values
// written with setSetting are not reset here, so a test has to write the local settings it depends
// on.
void TestBridgeServices::init()
{
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    engine->setServerAddresses(
        QUrl(QStringLiteral("https://api.class.test")), QUrl(QStringLiteral("https://static.class.test")), QUrl());
    // The id does not fit in 32 bits, so a narrowing conversion on the way to the page would show
    // up in userInfo.
    engine->setCurrentUserId(4200000000123ull);
    KivEngine::ContactsEngine::instance()->clear();
    KivEngine::CourseEngine::instance()->clear();
    Org::SchoolSettingManager::getInstance()->clear();
    IHttpDynamicConfigService::getInstance()->clear();
    KivSettings::instance()->setBackgroundConfig({});
}

// Also runs after a failed check. The model, the share service and the variable captured by the
// test clock are locals of the test functions, so the shared pointers to them must be dropped
// before the next test uses them.
void TestBridgeServices::cleanup()
{
    KivTime::setClock({});
    Model::setInstance(nullptr);
    ServiceInheritInject<IShareToChatToolService>::inject(nullptr);
    KivLbServerInfo::setDomainUrlByLbServer(QUrl());
    // A box left open would be counted by topLevels in a later test that expects exactly one. The
    // loop goes over the list returned at its start, so deleting widgets does not disturb it.
    for (QWidget *widget : QApplication::topLevelWidgets())
        delete widget;
}

void TestBridgeServices::clientInfoHosts_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::newRow("usual") << QStringLiteral("https://static.class.test/base")
                           << QStringLiteral("static.class.test/base");
    // With two scheme separators the host is what follows the last one, so the address inside the
    // query is expected rather than the outer one.
    QTest::newRow("twice") << QStringLiteral("https://a.test/go?to=http://b.test/x") << QStringLiteral("b.test/x");
    // Without a scheme separator the text is expected back whole.
    QTest::newRow("none") << QStringLiteral("static.class.test") << QStringLiteral("static.class.test");
}

void TestBridgeServices::clientInfoHosts()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("http://api.class.test:8080")), QUrl(address), QUrl());
    // This address feeds the source entry, while the two server addresses feed dynamic and static.
    // The port is expected to stay in dynamic.
    KivLbServerInfo::setDomainUrlByLbServer(QUrl(QStringLiteral("https://lb.class.test")));
    FakeWebView view;
    view.pageUrl = QUrl(QStringLiteral("qrc:/page.html"));
    GlobalWebBridge bridge(&view);
    const QJsonObject hosts = objectOf(bridge.clientInfo()).value(QStringLiteral("hosts")).toObject();
    QCOMPARE(hosts.value(QStringLiteral("static")).toString(), host);
    QCOMPARE(hosts.value(QStringLiteral("dynamic")).toString(), QStringLiteral("api.class.test:8080"));
    QCOMPARE(hosts.value(QStringLiteral("source")).toString(), QStringLiteral("lb.class.test"));
}

// Over these rows the guide is off only where the back end says false and the local setting is not
// true. The back end may say it as a bool or as the text false.
void TestBridgeServices::clientInfoShowGuide_data()
{
    QTest::addColumn<QVariant>("local");
    QTest::addColumn<QVariant>("backend");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing set") << QVariant() << QVariant() << QStringLiteral("1");
    QTest::newRow("back end off") << QVariant(false) << QVariant(false) << QStringLiteral("0");
    QTest::newRow("back end off as text") << QVariant() << QVariant(QStringLiteral("false")) << QStringLiteral("0");
    QTest::newRow("local on wins") << QVariant(true) << QVariant(false) << QStringLiteral("1");
    QTest::newRow("back end on") << QVariant(false) << QVariant(true) << QStringLiteral("1");
}

void TestBridgeServices::clientInfoShowGuide()
{
    QFETCH(QVariant, local);
    QFETCH(QVariant, backend);
    QFETCH(QString, shown);
    // An invalid value is written too, which replaces what the previous row stored under this key.
    KivSettings::instance()->setSetting(QStringLiteral("ShowOrVanta"), local);
    QVariantMap config;
    // An unset back end value is tested by leaving the key out of the map, not by storing an
    // invalid value under it.
    if (backend.isValid())
        config.insert(QStringLiteral("ShowOrVanta"), backend);
    KivSettings::instance()->setBackgroundConfig(config);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QCOMPARE(objectOf(bridge.clientInfo()).value(QStringLiteral("showGuide")).toString(), shown);
}

void TestBridgeServices::clientInfoValues()
{
    KivEngine::CoreEngine::instance()->setDeviceId(QStringLiteral("dev-1"));
    KivSettings::instance()->setWebUseLang(QStringLiteral("en_US"));
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    // The capture has to exist before the call, since the log line with the full JSON is written
    // during it.
    MessageCapture capture;
    const QString json = bridge.clientInfo();
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("GlobalWebBridge::clientInfo: ") + json));
    const QJsonObject info = objectOf(json);
    QCOMPARE(info.value(QStringLiteral("isRoom")), QJsonValue(1));
    QCOMPARE(info.value(QStringLiteral("webVersion")), QJsonValue(QStringLiteral("10")));
    QCOMPARE(info.value(QStringLiteral("versions")).toObject().value(QStringLiteral("cloudDisk")), QJsonValue(11));
    QCOMPARE(info.value(QStringLiteral("versions")).toObject().value(QStringLiteral("lms")), QJsonValue(7));
    QCOMPARE(info.value(QStringLiteral("OSType")), QJsonValue(QStringLiteral("Windows")));
    QCOMPARE(info.value(QStringLiteral("TemBrixType")), QJsonValue(QStringLiteral("Tembrix")));
    QCOMPARE(info.value(QStringLiteral("language")), QJsonValue(QStringLiteral("en_US")));
    QCOMPARE(info.value(QStringLiteral("deviceId")), QJsonValue(QStringLiteral("dev-1")));
    QCOMPARE(info.value(QStringLiteral("classroomMode")), QJsonValue(QStringLiteral("1")));
    // The exact number of keys is checked so that an added or dropped entry is noticed. A new
    // entry in clientInfo needs this number raised.
    QCOMPARE(info.size(), 12);

    // The screen class is asked once per process.
    const QJsonValue deviceType = info.value(QStringLiteral("deviceType"));
    // The flag is set to the opposite of what was just reported: false after PC_TV, true after
    // anything else. An answer that was worked out again would then differ from the first.
    KivBaseUtils::setLargeScreen(deviceType.toString() != QLatin1String("PC_TV"));
    QCOMPARE(objectOf(bridge.clientInfo()).value(QStringLiteral("deviceType")), deviceType);

    // The second reading changes both the model and the theme of the view. It expects
    // classroomMode to go from 1 to 2 and isRoom from 1 to 0 on the same bridge, so neither may be
    // cached as deviceType is.
    Model model;
    model.setTabletClass(true);
    Model::setInstance(&model);
    view.i_setTheme(KivWebViewInterface::ThemeNormal);
    const QJsonObject inClass = objectOf(bridge.clientInfo());
    QCOMPARE(inClass.value(QStringLiteral("classroomMode")), QJsonValue(QStringLiteral("2")));
    QCOMPARE(inClass.value(QStringLiteral("isRoom")), QJsonValue(0));
}

// The time stamp and the key derived from it have to come from one reading of the clock. Two
// readings could fall on either side of a second and give a pair that does not match.
void TestBridgeServices::userInfoReadsTheClockOnce()
{
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    engine->setUserProfile(QStringLiteral("a@b.test"), QStringLiteral("123"), QStringLiteral("Nick"));
    engine->setAccountFlags(false, true);
    AvatarManager::instance()->setUserAvatarUrl(
        engine->currentUserId(), QUrl(QStringLiteral("https://img.test/a/b.png?size=2&x=y")));
    // Every reading is a second later than the one before.
    qint64 seconds = 1700000000;
    KivTime::setClock([&seconds] { return QDateTime::fromSecsSinceEpoch(seconds++); });
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    const QJsonObject info = objectOf(bridge.userInfo());
    // The clock hands out 1700000000 and moves on to 1700000001. A second reading would have left
    // 1700000002 here.
    QCOMPARE(seconds, qint64(1700000001));
    QCOMPARE(info.value(QStringLiteral("timeStamp")), QJsonValue(QStringLiteral("1700000000")));
    QCOMPARE(info.value(QStringLiteral("safeKey")),
        QJsonValue(KivNetworkConfig::getSafeKey(engine->currentUserId(), 1700000000)));
    // The whole address is percent-encoded, including its colon, slashes and query signs, so it
    // can be placed inside another address as one value.
    QCOMPARE(info.value(QStringLiteral("avatar")),
        QJsonValue(QStringLiteral("https%3A%2F%2Fimg.test%2Fa%2Fb.png%3Fsize%3D2%26x%3Dy")));
    QCOMPARE(info.value(QStringLiteral("avatar")).toString(), pageAvatarAddress(engine->currentUserId()));
    QCOMPARE(info.value(QStringLiteral("id")), QJsonValue(QStringLiteral("4200000000123")));
    // The flags false and true give oversea 1 and role 2. Turned round further down, they give 0
    // and 1, so swapped arguments would be caught.
    QCOMPARE(info.value(QStringLiteral("oversea")), QJsonValue(1));
    QCOMPARE(info.value(QStringLiteral("role")), QJsonValue(QStringLiteral("2")));
    QCOMPARE(info.value(QStringLiteral("email")), QJsonValue(QStringLiteral("a@b.test")));
    QCOMPARE(info.value(QStringLiteral("nickname")), QJsonValue(QStringLiteral("Nick")));
    engine->setAccountFlags(true, false);
    const QJsonObject other = objectOf(bridge.userInfo());
    QCOMPARE(other.value(QStringLiteral("oversea")), QJsonValue(0));
    QCOMPARE(other.value(QStringLiteral("role")), QJsonValue(QStringLiteral("1")));
}

// Without a model there is no room to ask and the answer is 0. With one, it is the identity the
// model holds for the current user.
void TestBridgeServices::roomUserType()
{
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QCOMPARE(bridge.getRoomUserType(), 0);
    Model model;
    model.setIdentity(KivEngine::CoreEngine::instance()->currentUserId(), 3);
    Model::setInstance(&model);
    QCOMPARE(bridge.getRoomUserType(), 3);
}

// The school of the course's cluster comes first, then the one from the context pod, then an empty
// text.
void TestBridgeServices::schoolInfoPrefersTheCluster_data()
{
    QTest::addColumn<bool>("withCluster");
    QTest::addColumn<bool>("withPod");
    QTest::addColumn<QString>("schoolId");
    QTest::newRow("cluster beats pod") << true << true << QStringLiteral("77");
    QTest::newRow("pod alone") << false << true << QStringLiteral("55");
    QTest::newRow("neither") << false << false << QString();
}

void TestBridgeServices::schoolInfoPrefersTheCluster()
{
    QFETCH(bool, withCluster);
    QFETCH(bool, withPod);
    QFETCH(QString, schoolId);
    // The cluster has the same id as the course set on the bridge below, which is how the bridge
    // gets from the course to school 77.
    if (withCluster)
        KivEngine::ContactsEngine::instance()->setClusterInfo(cluster(9000000000001ull, 77));
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    bridge.setCourseId(QStringLiteral("9000000000001"));
    if (withPod)
        bridge.setContextPod(QSharedPointer<BridgeContextPod>::create(QStringLiteral("55"), QString()));
    QCOMPARE(objectOf(bridge.schoolInfo()), QJsonObject({ { QStringLiteral("schoolId"), schoolId } }));

    const QJsonObject byCourse = objectOf(bridge.getSchoolInfoByCourseId(QStringLiteral("{\"courseId\":\"0\"}")));
    // The two methods treat a missing school differently: schoolInfo keeps its key with an empty
    // text, while this answer leaves the key out.
    QCOMPARE(byCourse.contains(QStringLiteral("schoolIdOfCurrentSelectedCourse")), withCluster || withPod);
    QCOMPARE(byCourse.value(QStringLiteral("schoolIdOfCurrentSelectedCourse")).toString(), schoolId);
    QCOMPARE(byCourse.value(QStringLiteral("currentSelectedCourseId")), QJsonValue(QStringLiteral("9000000000001")));
}

void TestBridgeServices::schoolInfoByCourseId_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QJsonValue>("schoolId");
    QTest::addColumn<QString>("courseId");
    // QJsonObject::value returns Undefined for a missing key. Rows with none therefore expect no
    // schoolId at all, while the unknown row expects the key with an empty text.
    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("cluster") << QStringLiteral("{\"courseId\":\"11\"}") << QJsonValue(QStringLiteral("101")) << "11";
    QTest::newRow("cached course") << QStringLiteral("{\"courseId\":\"12\"}") << QJsonValue(QStringLiteral("202"))
                                   << "12";
    QTest::newRow("unknown") << QStringLiteral("{\"courseId\":\"13\"}") << QJsonValue(QString()) << "13";
    // A cluster with exactly this id is registered with school 303, yet no schoolId is expected.
    // The lower 32 bits of 4294967296 are all 0, so the id counts as none, while the courseId text
    // is still returned whole.
    QTest::newRow("2^32") << QStringLiteral("{\"courseId\":\"4294967296\"}") << none << "4294967296";
    // The id must be sent as text. A JSON number is read as an empty courseId, just like a request
    // that does not parse.
    QTest::newRow("number") << QStringLiteral("{\"courseId\":11}") << none << "";
    QTest::newRow("not JSON") << QStringLiteral("courseId=11") << none << "";
}

void TestBridgeServices::schoolInfoByCourseId()
{
    QFETCH(QString, request);
    QFETCH(QJsonValue, schoolId);
    QFETCH(QString, courseId);
    // School 101 is known only through a cluster and school 202 only through the course cache, so
    // the rows show that both sources are consulted.
    KivEngine::ContactsEngine::instance()->setClusterInfo(cluster(11, 101));
    KivEngine::ContactsEngine::instance()->setClusterInfo(cluster(4294967296ull, 303));
    KivEngine::CourseInfo course;
    course.courseId = 12;
    course.schoolId = 202;
    KivEngine::CourseEngine::instance()->setCourseInfo(course);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    const QJsonObject answer = objectOf(bridge.getSchoolInfoByCourseId(request));
    QCOMPARE(answer.value(QStringLiteral("schoolId")), schoolId);
    QCOMPARE(answer.value(QStringLiteral("courseId")), QJsonValue(courseId));
}

void TestBridgeServices::fullSchoolInfo_data()
{
    QTest::addColumn<QString>("brief");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("school") << QStringLiteral("{\"features\":{\"a\":1}}") << true << false;
    QTest::newRow("brief not JSON") << QStringLiteral("plain words") << true << false;
    QTest::newRow("null record") << QString() << false << false;
    QTest::newRow("cancelled") << QString() << true << true;
}

void TestBridgeServices::fullSchoolInfo()
{
    QFETCH(QString, brief);
    QFETCH(bool, known);
    QFETCH(bool, cancel);
    KivEngine::SchoolInfo school;
    // This is 2^53 + 1, the first whole number a double cannot hold. Sent as a JSON number it
    // would arrive as 9007199254740992, hence ids go both ways as text.
    school.schoolId = 9007199254740993ull;
    school.name = QStringLiteral("School's \"best\"");
    school.brief = brief;
    school.attribute = -2;
    school.createTime = 1600000000000;
    if (known)
        KivEngine::CourseEngine::instance()->setSchoolInfo(school);
    // The plan takes the delay in milliseconds, then whether school queries are cancelled, then
    // whether course queries are.
    KivEngine::CourseEngine::instance()->setReplyPlan(20, cancel, false);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    MessageCapture capture;
    bridge.getFullSchoolInfo(QStringLiteral("{\"cbKey\":\"k'1\",\"sid\":\"9007199254740993\"}"));
    // The request must return before its answer exists. A script at this point would mean the
    // reply was handled inside the call.
    QVERIFY(view.scripts.isEmpty());
    QVERIFY(waitForScripts(view, 1));
    const auto [key, answer] = callbackOf(view.scripts.constFirst());
    QCOMPARE(key, QStringLiteral("k'1"));
    QCOMPARE(capture.containsPart(QtInfoMsg, QStringLiteral("getFullSchoolInfo ")), true);
    // An unknown school and a cancelled query look alike to the page, which gets an empty object
    // for both. Only the cancelled one writes the failure line to the log.
    if (!known || cancel) {
        QCOMPARE(answer, QJsonObject());
        QCOMPARE(capture.contains(QtInfoMsg, QStringLiteral("get full schoolinfo failed")), cancel);
        return;
    }
    QCOMPARE(answer.value(QStringLiteral("sid")), QJsonValue(QStringLiteral("9007199254740993")));
    QCOMPARE(answer.value(QStringLiteral("name")), QJsonValue(school.name));
    QCOMPARE(answer.value(QStringLiteral("attribute")), QJsonValue(QStringLiteral("-2")));
    QCOMPARE(answer.value(QStringLiteral("createTime")), QJsonValue(QStringLiteral("1600000000000")));
    // A brief that is not JSON is expected as an empty object, which is also what objectOf makes
    // of it, so one comparison serves both rows.
    QCOMPARE(answer.value(QStringLiteral("brief")).toObject(), objectOf(brief));
    QCOMPARE(answer.size(), 10);
}

void TestBridgeServices::schoolSetting_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("known") << true << false;
    QTest::newRow("unknown") << false << false;
    QTest::newRow("cancelled") << true << true;
}

// The page gets the stored settings unchanged under one key. An unknown school and a cancelled
// query both answer with an empty object, so the page's callback runs in all three rows.
void TestBridgeServices::schoolSetting()
{
    QFETCH(bool, known);
    QFETCH(bool, cancel);
    const QJsonObject raw { { QStringLiteral("allowChat"), true } };
    if (known)
        Org::SchoolSettingManager::getInstance()->setSchoolSetting(5, raw);
    Org::SchoolSettingManager::getInstance()->setReplyPlan(10, cancel);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    // Here sid is a JSON number, whereas fullSchoolInfo sends it as text.
    bridge.getSchoolSetting(QStringLiteral("{\"cbKey\":\"s\",\"sid\":5}"));
    QVERIFY(waitForScripts(view, 1));
    const QJsonObject expected
        = known && !cancel ? QJsonObject { { QStringLiteral("schoolSettingInfo"), raw } } : QJsonObject();
    QCOMPARE(callbackOf(view.scripts.constFirst()).second, expected);
}

// A refresh is asked for only the first time a course is queried, and only if its cluster is known
// and the current user is not among its members.
void TestBridgeServices::fullCourseInfoRefreshesOncePerCourse()
{
    KivEngine::ClusterInfo notMine = cluster(31, 1);
    KivEngine::ClusterInfo mine = cluster(32, 1);
    mine.setValidMembers({ KivEngine::CoreEngine::instance()->currentUserId() });
    KivEngine::ContactsEngine::instance()->setClusterInfo(notMine);
    KivEngine::ContactsEngine::instance()->setClusterInfo(mine);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    GlobalWebBridge second(&view);
    bridge.getFullCourseInfo(QStringLiteral("{\"SID\":\"1\",\"courseId\":\"31\",\"cbKey\":\"a\"}"));
    // A second bridge asks for the same course. No refresh is expected, so the memory of refreshed
    // courses is not kept per bridge object.
    second.getFullCourseInfo(QStringLiteral("{\"SID\":\"1\",\"courseId\":\"31\",\"cbKey\":\"b\"}"));
    bridge.getFullCourseInfo(QStringLiteral("{\"SID\":\"1\",\"courseId\":\"32\",\"cbKey\":\"c\"}"));
    // Course 33 has no cluster, so there is no member list to look at and no refresh either.
    bridge.getFullCourseInfo(QStringLiteral("{\"SID\":\"1\",\"courseId\":\"33\",\"cbKey\":\"d\"}"));
    // The queries are recorded as the calls are made, so they can be read without waiting for any
    // reply.
    const QList<KivEngine::CourseEngine::CourseQuery> queries = KivEngine::CourseEngine::instance()->courseQueries();
    QCOMPARE(queries.size(), 4);
    QCOMPARE(queries.at(0).refresh, true);
    QCOMPARE(queries.at(1).refresh, false);
    QCOMPARE(queries.at(2).refresh, false);
    QCOMPARE(queries.at(3).refresh, false);
    QCOMPARE(queries.at(0).schoolId, 1ull);
    QCOMPARE(queries.at(0).courseId, 31ull);
}

void TestBridgeServices::fullCourseInfoAnswers_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("coursewareOk");
    QTest::newRow("answered") << true << false << true;
    // Failed courseware does not spoil the answer: the course is still delivered in full, and only
    // the log tells the difference.
    QTest::newRow("courseware failed") << true << false << false;
    QTest::newRow("null record") << false << false << true;
    QTest::newRow("cancelled") << true << true << true;
}

void TestBridgeServices::fullCourseInfoAnswers()
{
    QFETCH(bool, known);
    QFETCH(bool, cancel);
    QFETCH(bool, coursewareOk);
    KivEngine::CourseInfo course;
    course.schoolId = 4;
    course.courseId = 40;
    // 65535 and -1 share the same 16 bits, so the two fields show that width and sign survive.
    // Both are expected as text.
    course.type = 65535;
    course.status = -1;
    course.courseName = QStringLiteral("Maths \\ 'A'");
    course.expiryTime = 42;
    if (known)
        KivEngine::CourseEngine::instance()->setCourseInfo(course);
    KivEngine::CourseEngine::instance()->setCourseware(40, { coursewareOk, QStringLiteral("[\"ware\"]") });
    KivEngine::CourseEngine::instance()->setReplyPlan(10, false, cancel);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    MessageCapture capture;
    bridge.getFullCourseInfo(QStringLiteral("{\"SID\":\"4\",\"courseId\":\"40\",\"cbKey\":\"c\"}"));
    QVERIFY(waitForScripts(view, 1));
    const QJsonObject answer = callbackOf(view.scripts.constFirst()).second;
    if (!known || cancel) {
        QCOMPARE(answer, QJsonObject());
        return;
    }
    QCOMPARE(answer.value(QStringLiteral("courseName")), QJsonValue(course.courseName));
    QCOMPARE(answer.value(QStringLiteral("type")), QJsonValue(QStringLiteral("65535")));
    QCOMPARE(answer.value(QStringLiteral("status")), QJsonValue(QStringLiteral("-1")));
    QCOMPARE(answer.value(QStringLiteral("expiryTime")), QJsonValue(QStringLiteral("42")));
    QCOMPARE(answer.value(QStringLiteral("courseID")), QJsonValue(QStringLiteral("40")));
    // The courseware is passed on as the text it was stored as. It is not parsed into an array,
    // even though it looks like one.
    QCOMPARE(answer.value(QStringLiteral("courseware")), QJsonValue(QStringLiteral("[\"ware\"]")));
    QCOMPARE(answer.size(), 12);
    QCOMPARE(capture.contains(QtInfoMsg, QStringLiteral("oops failed get courseware 40")), !coursewareOk);
}

// Deletes the bridge while four requests are under way. A reply handler that still ran would work
// on a deleted object, so the handlers have to be tied to the lifetime of the bridge.
void TestBridgeServices::goneBridgeRunsNoHandler()
{
    KivEngine::CourseInfo course;
    course.courseId = 50;
    KivEngine::CourseEngine::instance()->setCourseInfo(course);
    KivEngine::CourseEngine::instance()->setReplyPlan(50, false, false);
    IHttpDynamicConfigService::getInstance()->setReplyPlan(50, false);
    Org::SchoolSettingManager::getInstance()->setReplyPlan(50, false);
    FakeWebView view;
    auto *bridge = new GlobalWebBridge(&view);
    bridge->getFullCourseInfo(QStringLiteral("{\"courseId\":\"50\",\"cbKey\":\"c\"}"));
    bridge->getFullSchoolInfo(QStringLiteral("{\"cbKey\":\"s\"}"));
    bridge->getSchoolSetting(QStringLiteral("{\"cbKey\":\"t\"}"));
    bridge->getHttpDynamicConfig(QStringLiteral("{\"cbKey\":\"h\"}"));
    delete bridge;
    // The replies are due after 50 ms, so 300 ms covers them all. The view outlives the bridge and
    // would hold the script of any handler that ran.
    QTest::qWait(300);
    QVERIFY(view.scripts.isEmpty());
}

// Only keys that begin with WebConfig, in exactly this case, may be read. Others get the refusal
// text as their result, not the default value the page sent.
void TestBridgeServices::backDoorSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("result");
    QTest::newRow("WebConfig key") << QStringLiteral("WebConfigX") << QStringLiteral("stored");
    QTest::newRow("unset WebConfig key") << QStringLiteral("WebConfigY") << QStringLiteral("fallback");
    QTest::newRow("lower case") << QStringLiteral("webconfigX") << QStringLiteral("key should start with WebConfig");
    QTest::newRow("signing constant") << QStringLiteral("WebSignConstant")
                                      << QStringLiteral("key should start with WebConfig");
}

void TestBridgeServices::backDoorSettings()
{
    QFETCH(QString, key);
    QFETCH(QString, result);
    KivSettings::instance()->setSetting(QStringLiteral("WebConfigX"), QStringLiteral("stored"));
    // The lower-case key does have a stored value, so its refusal is seen to come from the name
    // and not from a missing setting.
    KivSettings::instance()->setSetting(QStringLiteral("webconfigX"), QStringLiteral("stored"));
    KivSettings::instance()->setSetting(QStringLiteral("WebSignConstant"), QStringLiteral("secret1"));
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    MessageCapture capture;
    bridge.getBackDoorSettings(QJsonDocument(
        QJsonObject { { QStringLiteral("key"), key }, { QStringLiteral("defaultValue"), QStringLiteral("fallback") },
            { QStringLiteral("cbKey"), QStringLiteral("b") } })
                                   .toJson());
    // No wait is needed, because this answer is delivered during the call itself.
    QCOMPARE(view.scripts.size(), 1);
    QCOMPARE(callbackOf(view.scripts.constFirst()),
        qMakePair(QStringLiteral("b"), QJsonObject { { QStringLiteral("result"), result } }));
    // The value behind a refused key must not reach the log either, so the bridge may not log it
    // before checking the name.
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("secret1")));
}

void TestBridgeServices::dynamicConfig_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QJsonObject>("answer");
    // The time stamp is 2^64 - 1, the largest value of the type. It is sent as text, since a JSON
    // number could not carry it exactly.
    QTest::newRow("found") << QStringLiteral("known") << false
                           << QJsonObject { { QStringLiteral("value"), QStringLiteral("v") },
                                  { QStringLiteral("got"), true },
                                  { QStringLiteral("dataTimestamp"), QStringLiteral("18446744073709551615") } };
    QTest::newRow("unknown") << QStringLiteral("other") << false
                             << QJsonObject { { QStringLiteral("value"), QStringLiteral("d") },
                                    { QStringLiteral("got"), false },
                                    { QStringLiteral("dataTimestamp"), QStringLiteral("0") } };
    // The key exists here but the request is cancelled, and the page gets the same answer as for
    // an unknown key: its own default, got false and stamp 0.
    QTest::newRow("cancelled") << QStringLiteral("known") << true
                               << QJsonObject { { QStringLiteral("value"), QStringLiteral("d") },
                                      { QStringLiteral("got"), false },
                                      { QStringLiteral("dataTimestamp"), QStringLiteral("0") } };
}

void TestBridgeServices::dynamicConfig()
{
    QFETCH(QString, key);
    QFETCH(bool, cancel);
    QFETCH(QJsonObject, answer);
    IHttpDynamicConfigService::getInstance()->setConfig(
        QStringLiteral("known"), QStringLiteral("v"), 18446744073709551615ull);
    IHttpDynamicConfigService::getInstance()->setReplyPlan(10, cancel);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    bridge.getHttpDynamicConfig(
        QStringLiteral("{\"configKey\":\"%1\",\"defaultValue\":\"d\",\"cbKey\":\"\"}").arg(key));
    QVERIFY(waitForScripts(view, 1));
    // The callback key is empty and must still produce a script. As callbackOf also gives an empty
    // key for a script it cannot read, the filled answer is what proves the match.
    QCOMPARE(callbackOf(view.scripts.constFirst()), qMakePair(QString(), answer));
}

void TestBridgeServices::grayscaleFeatures()
{
    KivEngine::ClusterInfo course = cluster(61, 1);
    // The features of a course are read from JSON held in the avatar address of its cluster, those
    // of a school from its brief, and those of the user from the second map of the web data.
    course.setAvatarURL(QStringLiteral("{\"features\":{\"board\":true}}"));
    KivEngine::ContactsEngine::instance()->setClusterInfo(course);
    KivEngine::CoreEngine::instance()->setWebData({}, { { QStringLiteral("mine"), 7 } });
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QCOMPARE(bridge.getFunctionGrayscaleData(QStringLiteral("COURSE"), QStringLiteral("61"), QStringLiteral("board")),
        QVariant(true));
    // A feature the course lacks and a course that is not known both give an invalid value, which
    // the page can tell apart from a feature set to false.
    QVERIFY(!bridge.getFunctionGrayscaleData(QStringLiteral("COURSE"), QStringLiteral("61"), QStringLiteral("x"))
                 .isValid());
    QVERIFY(!bridge.getFunctionGrayscaleData(QStringLiteral("COURSE"), QStringLiteral("62"), QStringLiteral("board"))
                 .isValid());
    QCOMPARE(bridge.getFunctionGrayscaleData(QStringLiteral("USER"), QString(), QStringLiteral("mine")), QVariant(7));
    // The user's lookup gets an empty text as its default, not an invalid value.
    const QVariant absent = bridge.getFunctionGrayscaleData(QStringLiteral("USER"), QString(), QStringLiteral("x"));
    QCOMPARE(absent.userType(), int(QMetaType::QString));
    QCOMPARE(absent.toString(), QString());
    // The kind of lookup is matched by case, so the lower-case name finds nothing.
    QVERIFY(
        !bridge.getFunctionGrayscaleData(QStringLiteral("school"), QStringLiteral("1"), QStringLiteral("a")).isValid());

    KivEngine::SchoolInfo school;
    school.schoolId = 8;
    school.brief = QStringLiteral("{\"features\":{\"exam\":\"on\"}}");
    KivEngine::CourseEngine::instance()->setSchoolInfo(school);
    // The school record arrives only after 50 ms, yet the method returns its value directly. It
    // therefore has to wait inside the call with events still running.
    KivEngine::CourseEngine::instance()->setReplyPlan(50, false, false);
    QCOMPARE(bridge.getFunctionGrayscaleData(QStringLiteral("SCHOOL"), QStringLiteral("8"), QStringLiteral("exam")),
        QVariant(QStringLiteral("on")));
    QVERIFY(!bridge.getFunctionGrayscaleData(QStringLiteral("SCHOOL"), QStringLiteral("9"), QStringLiteral("exam"))
                 .isValid());
}

void TestBridgeServices::schoolGrayscaleWaitsAtMostThreeSeconds()
{
    KivEngine::SchoolInfo school;
    school.schoolId = 8;
    school.brief = QStringLiteral("{\"features\":{\"exam\":\"on\"}}");
    KivEngine::CourseEngine::instance()->setSchoolInfo(school);
    // The reply comes 600 ms after the 3000 ms limit, so the call must give up first. The pause at
    // the end carries the test past 3600 ms, so the late reply is delivered while the bridge still
    // exists.
    KivEngine::CourseEngine::instance()->setReplyPlan(3600, false, false);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QElapsedTimer timer;
    timer.start();
    const QVariant answer
        = bridge.getFunctionGrayscaleData(QStringLiteral("SCHOOL"), QStringLiteral("8"), QStringLiteral("exam"));
    const qint64 waited = timer.elapsed();
    QVERIFY(!answer.isValid());
    // The upper bound stays below 3600 ms, so a call that simply waited for the reply would fail.
    // The lower bound leaves 100 ms for a timer that fires early.
    QVERIFY2(waited >= 2900 && waited < 3500, qPrintable(QString::number(waited)));
    // The late answer arrives and changes nothing.
    QTest::qWait(800);
}

// The bridge is deleted from the event loop that its own method is waiting in. When the wait ends,
// that method carries on without its object, so from there on it may use local values only.
void TestBridgeServices::schoolGrayscaleWithTheBridgeGoneDuringTheWait()
{
    KivEngine::CourseEngine::instance()->setReplyPlan(2000, false, false);
    FakeWebView view;
    auto *bridge = new GlobalWebBridge(&view);
    // Another page call closes the view, and the bridge with it.
    QTimer::singleShot(100, bridge, [bridge] { delete bridge; });
    QElapsedTimer timer;
    timer.start();
    const QVariant answer
        = bridge->getFunctionGrayscaleData(QStringLiteral("SCHOOL"), QStringLiteral("8"), QStringLiteral("exam"));
    QVERIFY(!answer.isValid());
    // The bridge goes after 100 ms and the reply is due after 2000 ms. A time below 1500 ms shows
    // that the deletion ended the wait, and not the reply or the 3000 ms limit.
    QVERIFY(timer.elapsed() < 1500);
}

void TestBridgeServices::storageKeysSurviveANewStorage()
{
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    // The keys hold characters that a settings file may use for its own structure, text outside
    // ASCII, and nothing at all. Each has to stay a separate entry, so a/b and a\b must not fall
    // together.
    const QStringList keys { QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("k=v"),
        QStringLiteral("课程"), QString() };
    for (const QString &key : keys)
        bridge.storageSet(key, QStringLiteral("value of ") + key + QStringLiteral(" 值"));
    // A second manager on the same file sees only what has reached the disk, so a value kept
    // merely in memory by the first one would be missing.
    StorageManager reopened(StorageManager::instance()->filePath());
    for (const QString &key : keys)
        QCOMPARE(QString::fromStdString(reopened.storageGet(key.toStdString())),
            QStringLiteral("value of ") + key + QStringLiteral(" 值"));
    QVERIFY(bridge.storageRemove(QStringLiteral("a/b")));
    // Removal reports whether the key was there, so the second attempt gives false.
    QVERIFY(!bridge.storageRemove(QStringLiteral("a/b")));
    QCOMPARE(bridge.storageGet(QStringLiteral("a/b")), QString());
    QCOMPARE(bridge.storageGet(QStringLiteral("k=v")), QStringLiteral("value of k=v 值"));

    // Cookies go through the same bridge, and a missing one gives an empty text just as a missing
    // storage key does.
    bridge.cookieSet(QStringLiteral("c 课"), QStringLiteral("v'1"));
    QCOMPARE(bridge.cookieGet(QStringLiteral("c 课")), QStringLiteral("v'1"));
    QCOMPARE(bridge.cookieGet(QStringLiteral("none")), QString());
}

void TestBridgeServices::webDataAndConfiguration()
{
    // The first map answers decodeWebData and getGrayscaleData, the second decodeWebDataFeatures.
    KivEngine::CoreEngine::instance()->setWebData(
        { { QStringLiteral("k"), QStringLiteral("data") } }, { { QStringLiteral("f"), 2 } });
    // The key both is 6 here and 9 in the local settings. decodeBgCfg is expected to give 9, so
    // the local value wins; net exists only here and gives 5, and an unknown key gives the default
    // of 1.
    KivSettings::instance()->setBackgroundConfig({ { QStringLiteral("net"), 5 }, { QStringLiteral("both"), 6 } });
    KivSettings::instance()->setSetting(QStringLiteral("both"), 9);
    KivSettings::instance()->setSetting(QStringLiteral("TeenModeConfig"), int(KivSettings::TeenModeChat));
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    QCOMPARE(bridge.decodeWebData(QStringLiteral("k"), 1), QVariant(QStringLiteral("data")));
    QCOMPARE(bridge.getGrayscaleData(QStringLiteral("k"), 1), bridge.decodeWebData(QStringLiteral("k"), 1));
    QCOMPARE(bridge.getGrayscaleData(QStringLiteral("x"), 1), QVariant(1));
    QCOMPARE(bridge.decodeWebDataFeatures(QStringLiteral("f"), 1), QVariant(2));
    QCOMPARE(bridge.getFunctionConfigData(QStringLiteral("net")), QVariant(5));
    QVERIFY(!bridge.getFunctionConfigData(QStringLiteral("none")).isValid());
    // Capturing starts here so that the count below covers just the three decodeBgCfg calls, one
    // line for each.
    MessageCapture capture;
    QCOMPARE(bridge.decodeBgCfg(QStringLiteral("both"), 1).toInt(), 9);
    QCOMPARE(bridge.decodeBgCfg(QStringLiteral("net"), 1).toInt(), 5);
    QCOMPARE(bridge.decodeBgCfg(QStringLiteral("none"), 1).toInt(), 1);
    QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("decodeBgCfg")).size(), 3);
    QVERIFY(bridge.getEnabledTeenModeConfig(KivSettings::TeenModeChat));
    QVERIFY(!bridge.getEnabledTeenModeConfig(KivSettings::TeenModeLive));
}

// An empty label means that its button is left out, so the last two rows open a box with a single
// button.
void TestBridgeServices::confirmButtons_data()
{
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << QStringLiteral("OK") << QStringLiteral("Back") << int(QMessageBox::Yes)
                         << QStringLiteral("{\"confirm\":true,\"isClose\":false}");
    QTest::newRow("no") << QStringLiteral("OK") << QStringLiteral("Back") << int(QMessageBox::No)
                        << QStringLiteral("{\"confirm\":false,\"isClose\":false}");
    QTest::newRow("cancel only") << QString() << QStringLiteral("Back") << int(QMessageBox::No)
                                 << QStringLiteral("{\"confirm\":false,\"isClose\":false}");
    QTest::newRow("done only") << QStringLiteral("OK") << QString() << int(QMessageBox::Yes)
                               << QStringLiteral("{\"confirm\":true,\"isClose\":false}");
}

void TestBridgeServices::confirmButtons()
{
    QFETCH(QString, done);
    QFETCH(QString, cancel);
    QFETCH(int, click);
    QFETCH(QString, answer);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    bridge.pageConfirm(
        QJsonDocument(QJsonObject { { QStringLiteral("title"), QStringLiteral("T") },
                          { QStringLiteral("content"), QStringLiteral("C") }, { QStringLiteral("doneLabel"), done },
                          { QStringLiteral("cancelLabel"), cancel } })
            .toJson(),
        QStringLiteral("a\"b"));
    // The box is already open when pageConfirm returns. The method does not wait for the user, and
    // the answer goes out on the click.
    const QList<KivMessageBox *> boxes = topLevels<KivMessageBox>();
    QCOMPARE(boxes.size(), 1);
    KivMessageBox *box = boxes.constFirst();
    QCOMPARE(box->theme(), 0);
    QCOMPARE(box->windowTitle(), QStringLiteral("T"));
    QCOMPARE(box->text(), QStringLiteral("C"));
    QMessageBox::StandardButtons expected;
    if (!done.isEmpty())
        expected |= QMessageBox::Yes;
    if (!cancel.isEmpty())
        expected |= QMessageBox::No;
    QCOMPARE(box->standardButtons(), expected);
    // Yes is the default button when there is one, otherwise No. The cast gives both sides of the
    // comparison the same pointer type.
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()),
        box->button(done.isEmpty() ? QMessageBox::No : QMessageBox::Yes));
    if (!done.isEmpty())
        QCOMPARE(box->button(QMessageBox::Yes)->text(), done);
    if (!cancel.isEmpty())
        QCOMPARE(box->button(QMessageBox::No)->text(), cancel);
    // The page must hear nothing until a button is pressed.
    QVERIFY(view.scripts.isEmpty());
    const QPointer<KivMessageBox> guard(box);
    box->button(QMessageBox::StandardButton(click))->click();
    // The key is a double-quoted literal here, so a"b is written with a backslash before its
    // quote, and the answer is inserted as an object rather than as text.
    QCOMPARE(view.scripts,
        QStringList {
            KivUtils::catchedJs(QStringLiteral("window.kivClientAPI.callback(\"a\\\"b\", %1)").arg(answer)) });
    // The box is expected to delete itself after the click, possibly only once events are
    // processed, so the guard pointer is polled instead of checked once.
    QTRY_VERIFY(guard.isNull());
}

void TestBridgeServices::confirmWithoutLabelsGetsNoBox()
{
    FakeWebView view;
    view.i_setTheme(KivWebViewInterface::ThemeNormal);
    GlobalWebBridge bridge(&view);
    MessageCapture capture;
    // A label has to be text. The number 1 counts as no label, which leaves no button, and a box
    // without buttons is not opened.
    bridge.pageConfirm(QStringLiteral("{\"title\":\"T\",\"doneLabel\":1}"), QStringLiteral("k"));
    // The text breaks off in the middle, so it fails at parsing and gives its own warning instead
    // of the one about buttons.
    bridge.pageConfirm(QStringLiteral("{\"title\":"), QStringLiteral("k"));
    QVERIFY(topLevels<KivMessageBox>().isEmpty());
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("no button provided!")));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("GlobalWebBridge: pageConfirm could not read")));
    QVERIFY(view.scripts.isEmpty());
    // A proper request still opens a box after the two failures. It has theme 1 because the view
    // was set to ThemeNormal, against 0 in confirmButtons.
    bridge.pageConfirm(QStringLiteral("{\"doneLabel\":\"OK\"}"), QStringLiteral("k"));
    QCOMPARE(topLevels<KivMessageBox>().value(0)->theme(), 1);
}

// The column holds a piece of raw JSON that is pasted into the request, so the text row brings its
// own quotes. Zero, negative and non-numeric durations are expected to fall back to 1000 ms.
void TestBridgeServices::messageDuration_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("shownMs");
    QTest::newRow("0") << QStringLiteral("0") << 1000;
    QTest::newRow("-1") << QStringLiteral("-1") << 1000;
    QTest::newRow("text") << QStringLiteral("\"soon\"") << 1000;
    QTest::newRow("2500") << QStringLiteral("2500") << 2500;
}

void TestBridgeServices::messageDuration()
{
    QFETCH(QString, duration);
    QFETCH(int, shownMs);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    bridge.pageMessage(QStringLiteral("{\"content\":\"Saved\",\"duration\":%1}").arg(duration));
    QElapsedTimer shown;
    shown.start();
    const QList<SimpleMessagePopup *> popups = topLevels<SimpleMessagePopup>();
    QCOMPARE(popups.size(), 1);
    // The popup may be deleted when its time is up, so it is watched through a QPointer, and a
    // null pointer counts as gone.
    const QPointer<SimpleMessagePopup> popup(popups.constFirst());
    QVERIFY(popup && popup->isVisible());
    // Gone after its time: never before (coarse timers may fire 5 % early),
    // later only on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(!popup || !popup->isVisible(), KivTest::kWaitMs);
    // Allows the 5 % of a coarse timer: at least 950 ms for 1000 and 2375 ms for 2500.
    QVERIFY2(shown.elapsed() >= shownMs * 95 / 100, qPrintable(QString::number(shown.elapsed())));
}

// The level name is matched by case: debug is dropped, while Debug is written at the info level.
void TestBridgeServices::weblogWritesOneLine()
{
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    MessageCapture capture;
    bridge.weblog(QStringLiteral("debug"), QStringLiteral("hidden"));
    bridge.weblog(QStringLiteral("Debug"), QStringLiteral("shown"));
    // Line breaks from the page are written as visible backslash sequences. The text then stays
    // one log entry, and its second line cannot pass for a message of the bridge itself.
    bridge.weblog(QStringLiteral("info"), QStringLiteral("first\nGlobalWebBridge: forged\r\nthird"));
    QCOMPARE(capture.messages(QtInfoMsg),
        QStringList({ QStringLiteral("shown"), QStringLiteral("first\\nGlobalWebBridge: forged\\r\\nthird") }));
}

void TestBridgeServices::notices()
{
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    // An empty object is left out of the notice, so only the type remains. The next notice has
    // content and carries it under data.
    bridge.commonNotice(QStringLiteral("t'1"), QJsonObject());
    bridge.commonNotice(QStringLiteral("n"), QJsonObject { { QStringLiteral("p"), QStringLiteral("a'b\\c") } });
    bridge.updateStorageState(QJsonObject { { QStringLiteral("used"), 3 } });
    QCOMPARE(view.scripts.size(), 3);
    QCOMPARE(callbackOf(view.scripts.at(0)),
        qMakePair(QStringLiteral("commonNotice"), QJsonObject { { QStringLiteral("type"), QStringLiteral("t'1") } }));
    QCOMPARE(callbackOf(view.scripts.at(1)).second.value(QStringLiteral("data")).toObject(),
        QJsonObject({ { QStringLiteral("p"), QStringLiteral("a'b\\c") } }));
    QCOMPARE(callbackOf(view.scripts.at(2)),
        qMakePair(QStringLiteral("updateStorageState"), QJsonObject { { QStringLiteral("used"), 3 } }));
}

void TestBridgeServices::serviceAccountAndSharing()
{
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    engine->setShowServiceAccountGuide(false);
    FakeWebView view;
    GlobalWebBridge bridge(&view);
    // The display value follows the engine's flag, which resetServiceAccountGuide turns back on.
    QCOMPARE(bridge.whetherServiceAccountGuide(), QStringLiteral("{\"display\":0}"));
    bridge.resetServiceAccountGuide();
    QCOMPARE(bridge.whetherServiceAccountGuide(), QStringLiteral("{\"display\":1}"));
    QSignalSpy opened(engine, &KivEngine::CoreEngine::signalWebCalledOpenServerNumberWindow);
    bridge.openServerNumberWindow();
    bridge.followServiceAccount();
    // Opening the window and following the account both raise the same engine signal, hence two in
    // all.
    QCOMPARE(opened.count(), 2);

    // No service is injected yet. The page still gets a callback, with success false, and nothing
    // is recorded in the service created below.
    bridge.shareSingleFileToChatWithFileId(QStringLiteral("{\"fileId\":\"12\",\"cbKey\":\"s\"}"));
    ShareService service;
    ServiceInheritInject<IShareToChatToolService>::inject(&service);
    bridge.shareSingleFileToChatWithFileId(QStringLiteral("{\"fileId\":\"18446744073709551615\",\"cbKey\":\"s\"}"));
    service.answer = false;
    // An id that is not a number becomes 0 and is still handed on, so the false in its answer
    // comes from the service and not from the bridge.
    bridge.shareSingleFileToChatWithFileId(QStringLiteral("{\"fileId\":\"x\",\"cbKey\":\"s\"}"));
    QCOMPARE(service.shared, QList<quint64>({ 18446744073709551615ull, 0 }));
    QCOMPARE(view.scripts.size(), 3);
    QCOMPARE(callbackOf(view.scripts.at(0)).second, QJsonObject({ { QStringLiteral("success"), false } }));
    QCOMPARE(callbackOf(view.scripts.at(1)).second, QJsonObject({ { QStringLiteral("success"), true } }));
    QCOMPARE(callbackOf(view.scripts.at(2)).second, QJsonObject({ { QStringLiteral("success"), false } }));
}

void TestBridgeServices::untrustedPageGetsNothing()
{
    FakeWebView view;
    // The address of the page alone decides here, as the calls are otherwise ordinary ones. Values
    // come back empty, zero or invalid, and requests have no effect.
    view.pageUrl = QUrl(QStringLiteral("https://elsewhere.example/page.html"));
    GlobalWebBridge bridge(&view);
    MessageCapture capture;
    QCOMPARE(bridge.serverDate(), 0ull);
    QCOMPARE(bridge.clientInfo(), QString());
    QCOMPARE(bridge.userInfo(), QString());
    QCOMPARE(bridge.schoolInfo(), QString());
    QCOMPARE(bridge.storageGet(QStringLiteral("k")), QString());
    QVERIFY(!bridge.getFunctionConfigData(QStringLiteral("k")).isValid());
    bridge.getBackDoorSettings(QStringLiteral("{\"key\":\"WebConfigX\",\"cbKey\":\"b\"}"));
    bridge.pageConfirm(QStringLiteral("{\"doneLabel\":\"OK\"}"), QStringLiteral("k"));
    bridge.writeToClipboard(QStringLiteral("{\"mimeType\":\"text/plain\",\"text\":\"x\"}"));
    QVERIFY(topLevels<KivMessageBox>().isEmpty());
    // The request with a callback key gets no script either, so a refusal is silent towards the
    // page and visible only in the log.
    QVERIFY(view.scripts.isEmpty());
    // One warning is expected for each of the nine bridge calls above. Adding a call to this test
    // means raising the number.
    QCOMPARE(capture.messages(QtWarningMsg).filter(QStringLiteral("refused")).size(), 9);
}

QTEST_MAIN(TestBridgeServices)
#include "tst_bridgeservices.moc"
