#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/KivWebView.h"
#include "web/KivWebViewCapabilities_p.h"

#include "AvatarManager.h"
#include "AwardDataNew.h"
#include "ClassroomControlCenter.h"
#include "CommandClassroomState.h"
#include "CoreEngine.h"
#include "JointClass.h"
#include "KivSettings.h"
#include "LoginObject.h"
#include "Model.h"
#include "PrScrnProxy.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QUrl kPageUrl(QStringLiteral("qrc:/kivtest/web/capabilities.html"));

QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// What the host side of a view sees: every message, and the replies the page got.
class Host : public QObject
{
public:
    explicit Host(KivWebView *view)
    {
        connect(
            view, &KivWebView::postMessage, this, [this](const QString &type, const QString &id, const QString &data) {
                if (type == QLatin1String("seen"))
                    replies.append(objectOf(objectOf(data).value(QStringLiteral("text")).toString()));
                else
                    messages.append({ type, id, data });
            });
    }

    QList<QJsonObject> replies;
    QList<QStringList> messages;
};

std::shared_ptr<CommandClassroomState> room(quint64 school, quint64 course, quint64 classroom)
{
    auto state = std::make_shared<CommandClassroomState>();
    state->setIds(school, course, classroom);
    return state;
}

} // namespace

class TestPageCapabilities : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void infoOutsideAnyClassroom();
    void info_data();
    void info();
    void infoOfAJointMaster();
    void trophies_data();
    void trophies();
    void trophiesWithoutTheService();
    void requestFields_data();
    void requestFields();
    void addressForLogDropsTheQuery();
    void pageMessagesReachTheHostAndGetTheirReplies();
    void updateStatusFeedsTheInfo();
    void loginObjectFeedsThePage();

private:
    std::unique_ptr<Model> m_model;
    AwardDataNew m_awards;
};

void TestPageCapabilities::init()
{
    KivSettings::instance()->setUiLang(QStringLiteral("zh_CN"));
    Model::setLocalUserId(1001);
    AvatarManager::instance()->setUserAvatarUrl(1001, QUrl(QStringLiteral("a/b?c=1")));
    m_awards.clear();
    AwardDataNew::setInstance(&m_awards);
}

void TestPageCapabilities::cleanup()
{
    Model::setInstance(nullptr);
    m_model.reset();
    AwardDataNew::setInstance(nullptr);
    KivEngine::CoreEngine::instance()->setLoginObject(nullptr);
}

void TestPageCapabilities::infoOutsideAnyClassroom()
{
    KivPageCapabilities::ViewState state;
    state.webStatus = 3;
    state.webData = QJsonObject { { QStringLiteral("k"), 1 } };
    state.currentStudentId = 77;
    state.sceneOverride = 2;
    const QJsonObject info = KivPageCapabilities::pageInfo(state);
    const QJsonObject expected = objectOf(QStringLiteral(
        "{\"status\":3,\"webData\":{\"k\":1},\"identity\":0,\"schoolId\":0,\"courseId\":0,\"subCourseId\":0,"
        "\"classId\":0,\"subClassId\":0,\"subClassIds\":[],\"mainTeacherUid\":0,\"uid\":1001,\"currentStudentId\":77,"
        "\"clientId\":\"\",\"nickname\":\"\",\"avatar\":\"\",\"deviceType\":1,\"lang\":\"zh_CN\",\"scene\":5}"));
    QCOMPARE(info, expected);
}

void TestPageCapabilities::info_data()
{
    QTest::addColumn<int>("override");
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("kind"); // 0 plain, 1 master, 2 sub-classroom, 3 no classroom state
    QTest::addColumn<QString>("expected");
    const QString real = QStringLiteral("\"identity\":2,\"schoolId\":10,\"uid\":1001,\"nickname\":\"Ann\","
                                        "\"avatar\":\"a%2Fb%3Fc%3D1\",\"deviceType\":1,\"lang\":\"zh_CN\",");
    const QString state = QStringLiteral("\"status\":4,\"webData\":{\"w\":true},\"currentStudentId\":55,"
                                         "\"mainTeacherUid\":900,\"clientId\":3,");
    QTest::newRow("plain classroom") << -1 << false << 0
                                     << real + state
            + QStringLiteral(
                "\"courseId\":20,\"subCourseId\":0,\"classId\":30,\"subClassId\":0,\"subClassIds\":[],\"scene\":4");
    QTest::newRow("local classroom") << -1 << true << 0
                                     << real + state
            + QStringLiteral(
                "\"courseId\":20,\"subCourseId\":0,\"classId\":30,\"subClassId\":0,\"subClassIds\":[],\"scene\":1");
    QTest::newRow("override 2 in a local class") << 2 << true << 0
                                                 << real + state
            + QStringLiteral(
                "\"courseId\":20,\"subCourseId\":0,\"classId\":30,\"subClassId\":0,\"subClassIds\":[],\"scene\":2");
    QTest::newRow("sub-classroom") << -1 << false << 2
                                   << real + state
            + QStringLiteral(
                "\"courseId\":21,\"subCourseId\":20,\"classId\":31,\"subClassId\":30,\"subClassIds\":[],\"scene\":3");
    QTest::newRow("override 5 hides the class") << 5 << false << 1
                                                << real
            + QStringLiteral(
                "\"status\":0,\"webData\":{},\"currentStudentId\":0,\"mainTeacherUid\":0,\"clientId\":\"\","
                "\"courseId\":0,\"subCourseId\":0,\"classId\":0,\"subClassId\":0,\"subClassIds\":[],\"scene\":5");
    QTest::newRow("no classroom state") << -1 << false << 3
                                        << real + state
            + QStringLiteral(
                "\"courseId\":0,\"subCourseId\":0,\"classId\":0,\"subClassId\":0,\"subClassIds\":[],\"scene\":5");
}

void TestPageCapabilities::info()
{
    QFETCH(int, override);
    QFETCH(bool, local);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    m_model = std::make_unique<Model>();
    m_model->setSchoolAndClient(10, 3);
    m_model->setTeacherId(900);
    m_model->setIdentity(1001, 2);
    m_model->setUserName(1001, QStringLiteral("Ann"));
    m_model->setLocalClassroom(local);
    if (kind != 3) {
        auto state = room(10, 20, 30);
        if (kind == 1)
            state->setMaster(true);
        if (kind == 2)
            state->setSlaveOf(21, 31);
        m_model->setClassroomState(state);
    }
    JointClass::setSlaveClassList({ 10, 20, 30 }, { { 10, 20, 44 } });
    Model::setInstance(m_model.get());
    KivPageCapabilities::ViewState view;
    view.webStatus = 4;
    view.webData = QJsonObject { { QStringLiteral("w"), true } };
    view.currentStudentId = 55;
    view.sceneOverride = override;
    QCOMPARE(KivPageCapabilities::pageInfo(view), objectOf(QLatin1Char('{') + expected + QLatin1Char('}')));
}

void TestPageCapabilities::infoOfAJointMaster()
{
    m_model = std::make_unique<Model>();
    auto state = room(10, 20, 30);
    state->setMaster(true);
    m_model->setClassroomState(state);
    Model::setInstance(m_model.get());
    JointClass::setSlaveClassList(
        { 10, 20, 30 }, { { 10, 25, 7 }, { 10, 20, 4200000000123ull }, { 10, 20, 8 }, { 11, 1, 2 } });
    const QJsonObject info = KivPageCapabilities::pageInfo({});
    QCOMPARE(info.value(QStringLiteral("scene")).toInt(), 2);
    const QString ids = QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("ids"), info.value(QStringLiteral("subClassIds")) } })
            .toJson(QJsonDocument::Compact));
    QCOMPARE(ids, QStringLiteral("{\"ids\":[8,4200000000123,7,2]}"));
}

void TestPageCapabilities::trophies_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("awards");
    QTest::newRow("duplicates and zero") << QStringLiteral("{\"classrooms\":[{\"classroomId\":12,\"uids\":[0,5,5,3]}]}")
                                         << QStringLiteral("{\"code\":0,\"message\":\"\"}") << QStringLiteral("12:3,5");
    QTest::newRow("zero-only skipped") << QStringLiteral(
        "{\"classrooms\":[{\"classroomId\":1,\"uids\":[0]},{\"classroomId\":2,\"uids\":[4.9,\"6\",-3]}]}")
                                       << QStringLiteral("{\"code\":0,\"message\":\"\"}") << QStringLiteral("2:4");
    QTest::newRow("large ids") << QStringLiteral("{\"classrooms\":[{\"uids\":[9000000000000000001]}]}")
                               << QStringLiteral("{\"code\":0,\"message\":\"\"}")
                               << QStringLiteral("0:9000000000000000001");
    QTest::newRow("none") << QStringLiteral("{\"classrooms\":[]}")
                          << QStringLiteral("{\"code\":-1,\"message\":\"classrooms is empty\"}") << QString();
    QTest::newRow("missing") << QStringLiteral("{}")
                             << QStringLiteral("{\"code\":-1,\"message\":\"classrooms is empty\"}") << QString();
}

void TestPageCapabilities::trophies()
{
    QFETCH(QString, request);
    QFETCH(QString, reply);
    QFETCH(QString, awards);
    QCOMPARE(KivPageCapabilities::sendTrophies(objectOf(request)), objectOf(reply));
    QStringList made;
    for (const AwardDataNew::Award &award : m_awards.awards()) {
        QStringList uids;
        for (quint64 uid : award.uids)
            uids.append(QString::number(uid));
        QVERIFY(!award.flag);
        made.append(QString::number(award.classroomId) + QLatin1Char(':') + uids.join(QLatin1Char(',')));
    }
    QCOMPARE(made.join(QLatin1Char(' ')), awards);
}

void TestPageCapabilities::trophiesWithoutTheService()
{
    AwardDataNew::setInstance(nullptr);
    QCOMPARE(KivPageCapabilities::sendTrophies(objectOf(QStringLiteral("{\"classrooms\":[{\"uids\":[1]}]}"))),
        objectOf(QStringLiteral("{\"code\":-1,\"message\":\"AwardDataNew not available\"}")));
}

void TestPageCapabilities::requestFields_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::newRow("usual") << QStringLiteral("{\"id\":7,\"type\":2,\"uploadUrl\":\"https://up.test/x?sig=1\"}") << 7ll
                           << 2 << QStringLiteral("https://up.test/x?sig=1");
    QTest::newRow("truncated id") << QStringLiteral("{\"id\":-7.9,\"type\":1}") << -7ll << 1 << QString();
    QTest::newRow("text id") << QStringLiteral("{\"id\":\"7\",\"type\":\"2\"}") << 0ll << 0 << QString();
    QTest::newRow("huge id") << QStringLiteral("{\"id\":1e300}") << 0ll << 0 << QString();
    QTest::newRow("empty") << QStringLiteral("{}") << 0ll << 0 << QString();
}

void TestPageCapabilities::requestFields()
{
    QFETCH(QString, data);
    QFETCH(qint64, id);
    QFETCH(int, type);
    QFETCH(QString, url);
    const ScreenshotRequest request = KivPageCapabilities::screenshotRequest(objectOf(data));
    QCOMPARE(request.id, id);
    QCOMPARE(request.type, type);
    QCOMPARE(request.uploadUrl, url);
}

void TestPageCapabilities::addressForLogDropsTheQuery()
{
    QCOMPARE(KivPageCapabilities::addressForLog(QStringLiteral("https://up.test/a/b.png?X-Sig=secret&b=2")),
        QStringLiteral("https://up.test/a/b.png"));
    QCOMPARE(
        KivPageCapabilities::addressForLog(QStringLiteral("https://up.test/a")), QStringLiteral("https://up.test/a"));
}

void TestPageCapabilities::pageMessagesReachTheHostAndGetTheirReplies()
{
    KivWebView view;
    Host host(&view);
    QVERIFY(KivTest::loadAndWait(&view, kPageUrl, KivTest::replyEchoPage()));
    QVERIFY(KivTest::waitUntil([&host] { return !host.messages.isEmpty(); }));
    QCOMPARE(host.messages.constFirst().constFirst(), QStringLiteral("ready"));
    view.page()->runJavaScript(QStringLiteral(
        "send({type: 'basicCapacity_getInfo', msgId: 'm1', data: {}});"
        "send({type: 'basicCapacity_sendTrophy', msgId: 'm2', data: {classrooms: [{classroomId: 3, uids: [5]}]}});"
        "send({type: 'basicCapacity_updateStatus', msgId: 'm3', data: {status: 1}});"
        "send({type: 'somethingElse', msgId: 'm4', data: {a: 1}});"));
    QVERIFY(KivTest::waitUntil([&host] { return host.messages.size() == 5 && host.replies.size() == 2; }));
    QStringList types;
    for (const QStringList &message : host.messages)
        types.append(message.at(0) + QLatin1Char('/') + message.at(1));
    QCOMPARE(types,
        QStringList({ QStringLiteral("ready/"), QStringLiteral("basicCapacity_getInfo/m1"),
            QStringLiteral("basicCapacity_sendTrophy/m2"), QStringLiteral("basicCapacity_updateStatus/m3"),
            QStringLiteral("somethingElse/m4") }));
    QCOMPARE(objectOf(host.messages.at(4).at(2)), objectOf(QStringLiteral("{\"a\":1}")));

    const QJsonObject info = host.replies.at(0);
    QCOMPARE(info.value(QStringLiteral("type")).toString(), QStringLiteral("basicCapacity_getInfo"));
    QCOMPARE(info.value(QStringLiteral("cbId")).toString(), QStringLiteral("m1"));
    QCOMPARE(info.value(QStringLiteral("data")).toObject().value(QStringLiteral("uid")).toInt(), 1001);
    const QJsonObject trophy = host.replies.at(1);
    QCOMPARE(trophy,
        objectOf(QStringLiteral("{\"type\":\"basicCapacity_sendTrophy\",\"cbId\":\"\","
                                "\"data\":{\"code\":0,\"message\":\"\"}}")));
    QCOMPARE(m_awards.awards().size(), 1);
}

void TestPageCapabilities::updateStatusFeedsTheInfo()
{
    KivWebView view;
    Host host(&view);
    QVERIFY(KivTest::loadAndWait(&view, kPageUrl, KivTest::replyEchoPage()));
    QVERIFY(KivTest::waitUntil([&host] { return !host.messages.isEmpty(); }));
    auto ask = [&view, &host] {
        const int before = host.replies.size();
        view.page()->runJavaScript(QStringLiteral("send({type: 'basicCapacity_getInfo', msgId: 'i', data: {}});"));
        return KivTest::waitUntil([&host, before] { return host.replies.size() == before + 1; })
            ? host.replies.constLast().value(QStringLiteral("data")).toObject()
            : QJsonObject();
    };
    view.page()->runJavaScript(QStringLiteral("send({type: 'basicCapacity_updateStatus', data: {status: 6, "
                                              "currentStudentId: '42', webData: {x: 'y'}}});"));
    QJsonObject info = ask();
    QCOMPARE(info.value(QStringLiteral("status")).toInt(), 6);
    QCOMPARE(info.value(QStringLiteral("currentStudentId")).toInt(), 42);
    QCOMPARE(info.value(QStringLiteral("webData")).toObject(), objectOf(QStringLiteral("{\"x\":\"y\"}")));

    view.page()->runJavaScript(
        QStringLiteral("widget.postMessage(JSON.stringify({type: 'basicCapacity_updateStatus', data: [1, 2]}));"));
    info = ask();
    QCOMPARE(info.value(QStringLiteral("status")).toInt(), 0);
    QCOMPARE(info.value(QStringLiteral("currentStudentId")).toInt(), 0);
    QCOMPARE(info.value(QStringLiteral("webData")).toObject(), QJsonObject());

    view.setWebStatusAndData(9, 8, QJsonObject { { QStringLiteral("h"), 1 } });
    info = ask();
    QCOMPARE(info.value(QStringLiteral("status")).toInt(), 9);
    QCOMPARE(info.value(QStringLiteral("currentStudentId")).toInt(), 8);
}

void TestPageCapabilities::loginObjectFeedsThePage()
{
    KivEngine::LoginObject login;
    login.setStaticCdnList(QStringLiteral("[\"https://cdn1.test\"]"));
    KivEngine::CoreEngine::instance()->setLoginObject(&login);
    KivEngine::CoreEngine::instance()->setCurrentUserId(4200000000123ull);
    KivWebView view;
    QVERIFY(KivTest::loadAndWait(&view, kPageUrl, KivTest::replyEchoPage()));
    auto read = [&view](const QString &expression) {
        QString value;
        bool done = false;
        view.page()->runJavaScript(QStringLiteral("send({type: 'value', data: {v: String(%1)}});").arg(expression));
        QObject context;
        QObject::connect(
            &view, &KivWebView::postMessage, &context, [&](const QString &type, const QString &, const QString &data) {
                if (type == QLatin1String("value")) {
                    value = objectOf(data).value(QStringLiteral("v")).toString();
                    done = true;
                }
            });
        KivTest::waitUntil([&done] { return done; });
        return value;
    };
    QCOMPARE(read(QStringLiteral("window.kivClientData.staticCdnList")), QStringLiteral("[\"https://cdn1.test\"]"));
    QCOMPARE(read(QStringLiteral("window.kivClientData.userId")), QStringLiteral("4200000000123"));
    login.setStaticCdnList(QStringLiteral("[\"https://cdn2.test\"]"));
    emit login.signalClouddiskOK();
    KivEngine::CoreEngine::instance()->setCurrentUserId(7);
    emit login.signalLoginOK();
    QCOMPARE(read(QStringLiteral("window.kivClientData.staticCdnList")), QStringLiteral("[\"https://cdn2.test\"]"));
    QCOMPARE(read(QStringLiteral("window.kivClientData.userId")), QStringLiteral("7"));
}

KIV_WEB_TEST_MAIN(TestPageCapabilities)
#include "tst_pagecapabilities.moc"
