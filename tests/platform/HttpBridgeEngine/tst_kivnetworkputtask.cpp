/*
 * Sends PUT tasks to a local server and checks what arrives there and how the answer is judged.
 * The HTTP status alone decides success here; the body of the answer is not read as a service
 * envelope.
 */
#include "LocalHttpServer.h"

#include "AsyncFuture.h"
#include "KivNetworkUtil.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace {

// Runs the task and blocks in a local event loop until its future delivers. A null result means
// that ten seconds went by without one, which is why callers check the pointer first.
KivNetworkResultPtr runAndWait(const KivNetworkTaskPtr &task)
{
    KivNetworkResultPtr result;
    QEventLoop loop;
    AsyncFuture::observe(task->run()).subscribe(&loop, [&](KivNetworkResultPtr r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace

class TestKivNetworkPutTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bodyArrivesAsItIs();
    void successIsAnAnswerOf2xx_data();
    void successIsAnAnswerOf2xx();
    void cacheCanBeSwitchedOff();

private:
    LocalHttpServer m_server;
};

void TestKivNetworkPutTask::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.on(
        "PUT", "/store", [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, QByteArray()); });
    m_server.on("PUT", "/created",
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(201, "{\"etag\":\"x\"}"); });
    m_server.on("PUT", "/envelope", [](const LocalHttpServer::Request &) {
        return LocalHttpServer::serviceReply(20717, QJsonObject(), "refused");
    });
    m_server.on(
        "PUT", "/denied", [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(403, "<Error/>"); });
    m_server.on("PUT", "/broken", [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(500, "{}"); });
}

void TestKivNetworkPutTask::bodyArrivesAsItIs()
{
    // The length is given because the data holds two zero bytes. Without it, the constructor would
    // stop at the first one and keep 8 of the 11 bytes.
    const QByteArray body("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    const KivNetworkPutTaskPtr task
        = KivNetworkUtil::instance()->getPutTask(m_server.baseUrl().toString() + "/store?X-Sig=a%2Fb", body);
    task->setContentType("application/octet-stream");
    const KivNetworkResultPtr result = runAndWait(task);
    QVERIFY(result && result->isSuccess());
    const LocalHttpServer::Request request = m_server.requests("/store").value(0);
    QCOMPARE(request.method, QByteArray("PUT"));
    QCOMPARE(request.body, body);
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/octet-stream"));
    // The escape must survive unchanged. Decoded on the way it would arrive as a/b, encoded twice
    // as a%252Fb, and either would break an address whose query is signed.
    QCOMPARE(request.query.queryItemValue("X-Sig", QUrl::FullyEncoded), QString("a%2Fb"));
    QVERIFY(!request.headers.contains("authorization"));
}

void TestKivNetworkPutTask::successIsAnAnswerOf2xx_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");
    QTest::newRow("200, empty") << "/store" << true;
    QTest::newRow("201 with JSON") << "/created" << true;
    // The envelope carries errno 20717, which makes a GET task fail in tst_kivnetworktask.cpp. For
    // a PUT the status 200 is enough.
    QTest::newRow("200 with a refusing envelope") << "/envelope" << true;
    QTest::newRow("403") << "/denied" << false;
    QTest::newRow("500") << "/broken" << false;
    // No handler is registered for this path, and the answer to that must count as a failure too.
    QTest::newRow("no route") << "/missing" << false;
}

void TestKivNetworkPutTask::successIsAnAnswerOf2xx()
{
    QFETCH(QString, path);
    QFETCH(bool, success);
    const KivNetworkResultPtr result
        = runAndWait(KivNetworkUtil::instance()->getPutTask(m_server.baseUrl().toString() + path, "data"));
    QVERIFY(result);
    QCOMPARE(result->isSuccess(), success);
    if (!success)
        QVERIFY(!result->getErrorInfoError().isEmpty());
}

void TestKivNetworkPutTask::cacheCanBeSwitchedOff()
{
    // The task is never run, only its request is inspected, so it does not matter whether
    // something listens at this address.
    const KivNetworkPutTaskPtr task = KivNetworkUtil::instance()->getPutTask("http://127.0.0.1:1/x", "data");
    task->setCacheEnable(false);
    // Switching the cache off has two sides: the answer is not read from the cache, and it is not
    // stored there either.
    QCOMPARE(task->request().attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(),
        int(QNetworkRequest::AlwaysNetwork));
    QCOMPARE(task->request().attribute(QNetworkRequest::CacheSaveControlAttribute).toBool(), false);
}

QTEST_GUILESS_MAIN(TestKivNetworkPutTask)
#include "tst_kivnetworkputtask.moc"
