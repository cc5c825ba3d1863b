#include "HostileHttpServer.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "web/CloudFileConfigMgr.h"

#include "CoreEngine.h"
#include "KivReplyLimits.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QtTest>

class TestCloudFileConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dataFolder_data();
    void dataFolder();
    void folderIsCreated();
    void defaultAddressIsTheStaticServer_data();
    void defaultAddressIsTheStaticServer();
    void redirectsAreFollowed_data();
    void redirectsAreFollowed();
    void failedAnswerKeepsTheOldFile();
    void redirectLoopStops();
    void fileRedirectIsRefused();
    void hostileServerEndsWithinBounds_data();
    void hostileServerEndsWithinBounds();

private:
    static QByteArray readFile(const QString &path);
    bool waitForLog(MessageCapture &capture, const QString &text);
    HostileHttpServer m_server;
};

void TestCloudFileConfig::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_server.listen());
    m_server.on("GET", QStringLiteral("/client/json/client/ofc-config.json"),
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, "{\"v\":1}"); });
    m_server.on("GET", QStringLiteral("/sysshare/custom/ofcConfig.json"),
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, "{\"v\":2}"); });
    m_server.on("GET", QStringLiteral("/final.json"),
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, "{\"final\":true}"); });
    const auto redirect = [](const QByteArray &location, int status = 302) {
        return [location, status](const LocalHttpServer::Request &) {
            LocalHttpServer::Response response = LocalHttpServer::reply(status, QByteArray());
            response.headers.append({ "Location", location });
            return response;
        };
    };
    m_server.on("GET", QStringLiteral("/moved/absolute"),
        redirect(m_server.baseUrl().resolved(QUrl(QStringLiteral("/final.json"))).toEncoded()));
    m_server.on("GET", QStringLiteral("/moved/relative"), redirect("../final.json"));
    m_server.on("GET", QStringLiteral("/moved/305"), redirect("/final.json", 305));
    m_server.on("GET", QStringLiteral("/moved/signed"), redirect("/final.json?access_token=secret&sig=secret"));
    m_server.on("GET", QStringLiteral("/loop"), redirect("/loop"));
    m_server.on("GET", QStringLiteral("/local"), redirect("file:///etc/hostname"));
    m_server.on("GET", QStringLiteral("/missing"),
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(404, "gone"); });
}

void TestCloudFileConfig::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server.baseUrl(), QUrl());
    QFile::remove(CloudFileConfigMgr::configFilePath(1));
    QFile::remove(CloudFileConfigMgr::configFilePath(2));
    m_server.clearRequests();
}

QByteArray TestCloudFileConfig::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestCloudFileConfig::waitForLog(MessageCapture &capture, const QString &text)
{
    return KivTest::waitUntil([&] { return capture.contains(QtInfoMsg, text); }, 5000);
}

void TestCloudFileConfig::dataFolder_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no name") << QString() << QStringLiteral("/data/apps/me/TemBrix");
    QTest::newRow("own name") << QStringLiteral("TemBrix") << QStringLiteral("/data/apps/me");
    QTest::newRow("other name") << QStringLiteral("Viewer") << QStringLiteral("/data/apps/TemBrix");
}

void TestCloudFileConfig::dataFolder()
{
    QFETCH(QString, appName);
    QFETCH(QString, expected);
    QCOMPARE(cloudFileDataFolder(QStringLiteral("/data/apps/me"), appName), expected);
}

void TestCloudFileConfig::folderIsCreated()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(CloudFileConfigMgr::configFolder(),
        cloudFileDataFolder(location, QCoreApplication::applicationName()) + QStringLiteral("/cloudfileconfig"));
    QDir(CloudFileConfigMgr::configFolder()).removeRecursively();
    CloudFileConfigMgr manager;
    QVERIFY(QDir(CloudFileConfigMgr::configFolder()).exists());
    QVERIFY(CloudFileConfigMgr::configFilePath(1).endsWith(QStringLiteral("/cloudfileconfig/ofc-config.json")));
    QVERIFY(CloudFileConfigMgr::configFilePath(2).endsWith(QStringLiteral("/cloudfileconfig/ofc-config-v2.json")));
}

void TestCloudFileConfig::defaultAddressIsTheStaticServer_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("v1") << 1 << QStringLiteral("/client/json/client/ofc-config.json") << QByteArray("{\"v\":1}");
    QTest::newRow("v2") << 2 << QStringLiteral("/sysshare/custom/ofcConfig.json") << QByteArray("{\"v\":2}");
}

void TestCloudFileConfig::defaultAddressIsTheStaticServer()
{
    QFETCH(int, version);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    CloudFileConfigMgr *manager = CloudFileConfigMgr::instance();
    if (version == 1)
        manager->request(QUrl());
    else
        manager->requestV2(QUrl());
    const QString file = CloudFileConfigMgr::configFilePath(version);
    QVERIFY(KivTest::waitUntil([&] { return readFile(file) == body; }, 5000));
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().constFirst().path, path);
    QVERIFY(!QFile::exists(CloudFileConfigMgr::configFilePath(3 - version)));
}

void TestCloudFileConfig::redirectsAreFollowed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute Location") << QStringLiteral("/moved/absolute");
    QTest::newRow("relative Location") << QStringLiteral("/moved/relative");
    QTest::newRow("305, target read from Location") << QStringLiteral("/moved/305");
    QTest::newRow("query kept out of the log") << QStringLiteral("/moved/signed");
}

void TestCloudFileConfig::redirectsAreFollowed()
{
    QFETCH(QString, path);
    MessageCapture capture;
    CloudFileConfigMgr::instance()->requestV2(m_server.baseUrl().resolved(QUrl(path)));
    const QString file = CloudFileConfigMgr::configFilePath(2);
    QVERIFY(KivTest::waitUntil([&] { return readFile(file) == "{\"final\":true}"; }, 5000));
    QCOMPARE(m_server.requests().size(), 2);
    QCOMPARE(m_server.requests().at(1).path, QStringLiteral("/final.json"));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("Redirection: http://127.0.0.1/final.json")));
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(QLatin1String("secret")), qPrintable(entry.text));
    QVERIFY(!QFile::exists(CloudFileConfigMgr::configFilePath(1)));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestCloudFileConfig::failedAnswerKeepsTheOldFile()
{
    QFile old(CloudFileConfigMgr::configFilePath(1));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    MessageCapture capture;
    CloudFileConfigMgr::instance()->request(m_server.baseUrl().resolved(QUrl(QStringLiteral("/missing"))));
    QVERIFY(waitForLog(capture,
        QStringLiteral("request ofc-config.json error: ") + QString::number(QNetworkReply::ContentNotFoundError)));
    QCOMPARE(readFile(CloudFileConfigMgr::configFilePath(1)), QByteArray("old"));
}

void TestCloudFileConfig::redirectLoopStops()
{
    MessageCapture capture;
    CloudFileConfigMgr::instance()->request(m_server.baseUrl().resolved(QUrl(QStringLiteral("/loop"))));
    QVERIFY(waitForLog(capture,
        QStringLiteral("request ofc-config.json error: ") + QString::number(QNetworkReply::TooManyRedirectsError)));
    KivTest::spinEventLoop(100);
    QCOMPARE(m_server.requests().size(), CloudFileConfigMgr::kMaxRedirects + 1);
    QVERIFY(!QFile::exists(CloudFileConfigMgr::configFilePath(1)));
}

void TestCloudFileConfig::fileRedirectIsRefused()
{
    MessageCapture capture;
    CloudFileConfigMgr::instance()->request(m_server.baseUrl().resolved(QUrl(QStringLiteral("/local"))));
    QVERIFY(waitForLog(capture,
        QStringLiteral("request ofc-config.json error: ") + QString::number(QNetworkReply::ProtocolUnknownError)));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("Redirection: file:///etc/hostname")));
    QCOMPARE(m_server.requests().size(), 1);
    QVERIFY(!QFile::exists(CloudFileConfigMgr::configFilePath(1)));
}

void TestCloudFileConfig::hostileServerEndsWithinBounds_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds());
}

void TestCloudFileConfig::hostileServerEndsWithinBounds()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    KivReplyLimits::setTotalTimeout(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    m_server.serveHostile(QStringLiteral("/hostile"), hostile);
    QFile old(CloudFileConfigMgr::configFilePath(1));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    MessageCapture capture;
    QElapsedTimer clock;
    clock.start();
    CloudFileConfigMgr::instance()->request(m_server.baseUrl().resolved(QUrl(QStringLiteral("/hostile"))));
    const QString failure
        = QStringLiteral("request ofc-config.json error: %1").arg(HostileHttpServer::expectedError(hostile));
    QVERIFY2(KivTest::waitUntil([&] { return capture.contains(QtInfoMsg, failure); }, 30000),
        qPrintable(capture.messages(QtInfoMsg).join(QLatin1Char('\n'))));
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    KivReplyLimits::setTotalTimeout(0);
    QCOMPARE(readFile(CloudFileConfigMgr::configFilePath(1)), QByteArray("old"));
}

QTEST_MAIN(TestCloudFileConfig)
#include "tst_cloudfileconfig.moc"
