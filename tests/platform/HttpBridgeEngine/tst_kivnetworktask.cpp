/*
 * Runs network tasks against a local server and checks what they send, how they turn an answer
 * into a KivNetworkResult, and how they end when the answer is late, broken, too large or missing.
 * Most tests create a task with KivNetworkUtil, run it through runAndWait and then look at the
 * result and at the requests the server has recorded. Routes stay registered for the whole class,
 * while recorded requests, captured messages and time bounds are reset around each test. Tasks are
 * also run from a plain std::thread and with a guard object on another thread.
 */
#include "HostileHttpServer.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include "AsyncFuture.h"
#include "CoreEngine.h"
#include "KivNetworkAccessManager.h"
#include "KivNetworkResult.h"
#include "KivNetworkUtil.h"
#include "KivReplyLimits.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Delivery = LocalHttpServer::Delivery;

// The time bound of rows that end by time, and how soon every row must end.
constexpr int kTimeBoundMs = 1500;
// Lies well above kTimeBoundMs, to leave room for a slow machine, and below the 30 seconds for
// which the hostile test waits, so an end that comes too late is measured and not just missed.
constexpr int kEndedWithinMs = 20000;

// Serves both as the body a route sends and as the bytes a test expects back. The pair k and v in
// the data shows whether the data object was read, apart from success or failure.
QByteArray envelope(int errNo)
{
    return LocalHttpServer::serviceReply(errNo, QJsonObject { { "k", "v" } }, "text").body;
}

// Runs the task and waits on its future in a local event loop.
KivNetworkResultPtr runAndWait(const KivNetworkTaskPtr &task, int waitMs = 10000)
{
    KivNetworkResultPtr result;
    QEventLoop loop;
    AsyncFuture::observe(task->run()).subscribe(&loop, [&](KivNetworkResultPtr r) {
        result = r;
        loop.quit();
    });
    // When this timer fires first, the result stays null. The loop is its context object, so a
    // timer left over from a quick answer goes away with the loop.
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace

class TestKivNetworkTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildApiUrlJoinsWithOneSlash_data();
    void buildApiUrlJoinsWithOneSlash();
    void postUrlEncodedSendsEncodedFields();
    void postSendsParametersAsJson();
    void apiPathsReachApiServer_data();
    void apiPathsReachApiServer();
    void getSendsNoBody();
    void resultTable_data();
    void resultTable();
    void envelopeIsReadWithTypeChecks_data();
    void envelopeIsReadWithTypeChecks();
    void requestsFollowSafeRedirectsWithinIdleBound();
    void timeoutEndsTaskOnceAndLateReplyChangesNothing();
    void idleBoundEndsSilentRequest();
    void hostileServerEndsWithinBounds_data();
    void hostileServerEndsWithinBounds();
    void bodyBoundIsTheTasks_data();
    void bodyBoundIsTheTasks();
    void taskOnStdThreadGetsSignalThere();
    void callbackSkippedWhenGuardIsGone();
    void callbackRunsOnGuardThread();
    void secondRunSendsNothing();

private:
    HostileHttpServer m_server;
    std::unique_ptr<MessageCapture> m_capture;
};

void TestKivNetworkTask::initTestCase()
{
    QVERIFY(m_server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
    m_server.on(
        "GET", "/ok", [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, envelope(1)); });
    m_server.on("GET", "/refusedByService", [](const auto &) { return LocalHttpServer::reply(200, envelope(20717)); });
    m_server.on("GET", "/missing", [](const auto &) { return LocalHttpServer::reply(404, envelope(1)); });
    // The body claims errno 1, the code for success, so the row for this route shows that the HTTP
    // status outweighs the envelope.
    m_server.on(
        "GET", "/broken", [](const auto &) { return LocalHttpServer::reply(500, "{\"error_info\":{\"errno\":1}}"); });
    m_server.on("GET", "/html", [](const auto &) { return LocalHttpServer::reply(200, "<html>hello</html>"); });
    m_server.on(
        "GET", "/cut", [](const auto &) { return LocalHttpServer::reply(200, envelope(1), Delivery::CutHalfway); });
    m_server.on(
        "GET", "/reset", [](const auto &) { return LocalHttpServer::reply(200, envelope(1), Delivery::ResetHalfway); });
    m_server.on(
        "GET", "/silent", [](const auto &) { return LocalHttpServer::reply(200, envelope(1), Delivery::Never); });
    // The target is built when the request comes in and is a full address, as redirects are
    // followed from the Location header.
    m_server.on("GET", "/moved", [this](const auto &) {
        LocalHttpServer::Response r = LocalHttpServer::reply(302, QByteArray());
        r.headers.append(qMakePair(QByteArray("Location"), m_server.baseUrl().toString().toUtf8() + "/ok"));
        return r;
    });
    m_server.on("GET", "/movedNowhere", [](const auto &) { return LocalHttpServer::reply(302, "moved"); });
}

// Runs before every test function and data row. Clearing the requests lets a test count them, as
// in size() == 1, without those of earlier rows.
void TestKivNetworkTask::init()
{
    m_capture = std::make_unique<MessageCapture>();
    m_server.clearRequests();
}

void TestKivNetworkTask::cleanup()
{
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
    // Both bounds are static and would carry over to the next test. 0 brings the default back:
    // requestsFollowSafeRedirectsWithinIdleBound relies on it when it expects
    // kRequestIdleTimeoutMs.
    KivNetworkAccessManager::setRequestIdleTimeout(0);
    KivReplyLimits::setTotalTimeout(0);
}

void TestKivNetworkTask::buildApiUrlJoinsWithOneSlash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "a/b"
                           << "http://h"
                           << "http://h/a/b";
    QTest::newRow("slashes") << "/a/b"
                             << "http://h/"
                             << "http://h/a/b";
}

void TestKivNetworkTask::buildApiUrlJoinsWithOneSlash()
{
    QFETCH(QString, path);
    QFETCH(QString, server);
    QFETCH(QString, expected);
    QCOMPARE(KivNetworkUtil::buildApiUrl(path, server), expected);
    // An empty server name stands for the API server address that initTestCase has set.
    QCOMPARE(KivNetworkUtil::buildApiUrl(QStringLiteral("x"), QString()), m_server.baseUrl().toString() + "/x");
}

void TestKivNetworkTask::postUrlEncodedSendsEncodedFields()
{
    m_server.onServiceReply("POST", "/form", 1, QJsonObject());
    // The value holds the characters that have a meaning in a form: a raw "+" would be read as a
    // space, "&" would start a new field and "=" would end a name.
    const QMap<QString, QVariant> fields { { "name", "a+b & c=d" }, { "id", 42 } };
    const KivNetworkResultPtr result = runAndWait(KivNetworkUtil::instance()->postUrlEncoded(
        KivNetworkUtil::buildApiUrl("form", QString()), RequestParams(fields)));
    QVERIFY(result && result->isSuccess());
    const LocalHttpServer::Request request = m_server.requests("/form").value(0);
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.form().queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("a+b & c=d"));
    QCOMPARE(request.form().queryItemValue("id"), QStringLiteral("42"));
}

void TestKivNetworkTask::postSendsParametersAsJson()
{
    m_server.onServiceReply("POST", "/json", 1, QJsonObject());
    // Covers a non-ASCII character, quotes that need escaping, a number and a boolean.
    const QMap<QString, QVariant> fields { { "name", "\u4e2d \"q\"" }, { "count", 3 }, { "flag", true } };
    const KivNetworkResultPtr result = runAndWait(KivNetworkUtil::instance()->post("/json", RequestParams(fields)));
    QVERIFY(result && result->isSuccess());
    const LocalHttpServer::Request request = m_server.requests("/json").value(0);
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(sent.value("name").toString(), QStringLiteral("\u4e2d \"q\""));
    // toInt() gives 0 for a JSON string, so this also proves that the count went out as a number
    // and not as "3". The flag below works the same way.
    QCOMPARE(sent.value("count").toInt(), 3);
    QCOMPARE(sent.value("flag").toBool(), true);
}

void TestKivNetworkTask::apiPathsReachApiServer_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("api path") << "/x" << QByteArray("/x");
    // By the URL rules "//x" would name a host x. The request must go to the API server instead,
    // with the path /x.
    QTest::newRow("double slash stays a path") << "//x" << QByteArray("/x");
    // Empty stands for the full address, which the test puts together from the server's base URL.
    QTest::newRow("full address") << QString() << QByteArray("/x");
}

void TestKivNetworkTask::apiPathsReachApiServer()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, target);
    m_server.onServiceReply("POST", "/x", 1, QJsonObject());
    const QString address = url.isEmpty() ? m_server.baseUrl().toString() + "/x" : url;
    const KivNetworkResultPtr result = runAndWait(KivNetworkUtil::instance()->postUrlEncoded(address, RequestParams()));
    QVERIFY(result && result->isSuccess());
    // Counts the requests for all paths, so a second request to some other path would fail here
    // too.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().value(0).target, target);
}

void TestKivNetworkTask::getSendsNoBody()
{
    const KivNetworkResultPtr result = runAndWait(KivNetworkUtil::instance()->get("/ok", RequestParams()));
    QVERIFY(result && result->isSuccess());
    const LocalHttpServer::Request request = m_server.requests("/ok").value(0);
    QCOMPARE(request.method, QByteArray("GET"));
    QVERIFY(request.body.isEmpty());
    QVERIFY(request.query.isEmpty());
}

void TestKivNetworkTask::resultTable_data()
{
    // The two columns on transport are separate from success: a reply can arrive in good order and
    // still carry a refusal from the service.
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("errorNo");
    QTest::addColumn<bool>("transportError");
    QTest::addColumn<bool>("networkSuccess");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("dataValue");

    QTest::newRow("200 errno 1") << "/ok" << true << 1 << false << true << envelope(1) << "v";
    // The transport worked, so there is no transport error, but errno 20717 is not 1 and the task
    // fails. The data stays readable all the same.
    QTest::newRow("200 errno 20717") << "/refusedByService" << false << 20717 << false << true << envelope(20717)
                                     << "v";
    // The envelope says errno 1, yet the status 404 makes it a failure. Body, errno and data are
    // kept, so a caller can still read what the server said.
    QTest::newRow("404") << "/missing" << false << 1 << true << false << envelope(1) << "v";
    QTest::newRow("500") << "/broken" << false << 1 << true << false << QByteArray("{\"error_info\":{\"errno\":1}}")
                         << "";
    QTest::newRow("refused") << "http://127.0.0.1:1/none" << false << 0 << true << false << QByteArray() << "";
    // A body that is not JSON yields errno 0, which is no success, although the transport reports
    // none of its own errors. The raw bytes are kept.
    QTest::newRow("non-JSON 200") << "/html" << false << 0 << false << true << QByteArray("<html>hello</html>") << "";
    // Half an envelope is not handed out: when the transfer breaks off, the bytes are empty, as in
    // the next row.
    QTest::newRow("cut body") << "/cut" << false << 0 << true << false << QByteArray() << "";
    QTest::newRow("reset") << "/reset" << false << 0 << true << false << QByteArray() << "";
    QTest::newRow("302 to 200") << "/moved" << true << 1 << false << true << envelope(1) << "v";
    // The redirect cannot be followed without a target, so it ends as a transport error and its
    // body "moved" is dropped, unlike the body of the 404.
    QTest::newRow("302 without location") << "/movedNowhere" << false << 0 << true << false << QByteArray() << "";
}

void TestKivNetworkTask::resultTable()
{
    QFETCH(QString, url);
    QFETCH(bool, success);
    QFETCH(int, errorNo);
    QFETCH(bool, transportError);
    QFETCH(bool, networkSuccess);
    QFETCH(QByteArray, body);
    QFETCH(QString, dataValue);
    const KivNetworkResultPtr result = runAndWait(KivNetworkUtil::instance()->get(url, RequestParams()));
    QVERIFY(result);
    QCOMPARE(result->isSuccess(), success);
    QCOMPARE(result->getErrorNo(), errorNo);
    QCOMPARE(result->qtNetworkError() != 0, transportError);
    QCOMPARE(result->networkSuccess(), networkSuccess);
    QCOMPARE(result->getBytesData(), body);
    QCOMPARE(result->getDataJsonObject().value("k").toString(), dataValue);
    // Only transport errors must bring a text. A refusal by the service or a body that is not JSON
    // is not checked for one.
    if (transportError)
        QVERIFY(!result->getErrorInfoError().isEmpty());
}

void TestKivNetworkTask::envelopeIsReadWithTypeChecks_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("errorNo");
    QTest::newRow("whole") << QByteArray("{\"error_info\":{\"errno\":1,\"error\":\"\"}}") << 1;
    QTest::newRow("no error_info") << QByteArray("{\"data\":{}}") << 0;
    QTest::newRow("error_info a number") << QByteArray("{\"error_info\":1}") << 0;
    QTest::newRow("error_info an array") << QByteArray("{\"error_info\":[1]}") << 0;
    // Only a JSON number counts as errno, so the text "1" reads as 0 and not as success.
    QTest::newRow("errno text") << QByteArray("{\"error_info\":{\"errno\":\"1\"}}") << 0;
    // Cutting 1.5 down to 1 would turn a malformed answer into a success, so a fraction has to
    // read as 0.
    QTest::newRow("errno fraction") << QByteArray("{\"error_info\":{\"errno\":1.5}}") << 0;
    QTest::newRow("errno missing") << QByteArray("{\"error_info\":{}}") << 0;
    QTest::newRow("top-level array") << QByteArray("[{\"error_info\":{\"errno\":1}}]") << 0;
}

void TestKivNetworkTask::envelopeIsReadWithTypeChecks()
{
    QFETCH(QByteArray, body);
    QFETCH(int, errorNo);
    // Built by hand without a request. The first argument 0 means no transport error, so the
    // outcome depends on the body alone.
    const KivNetworkResult result(0, QString(), body);
    QCOMPARE(result.getErrorNo(), errorNo);
    QCOMPARE(result.isSuccess(), errorNo == 1);
    QCOMPARE(result.getErrorInfoError().isEmpty(), true);
}

void TestKivNetworkTask::requestsFollowSafeRedirectsWithinIdleBound()
{
    // No https server here: the policy itself is what keeps https from going to http.
    const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get("/ok", RequestParams());
    // This policy follows redirects from http to http and from http to https, but not from https
    // to http.
    QCOMPARE(task->request().attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
        int(QNetworkRequest::NoLessSafeRedirectPolicy));
    QCOMPARE(task->request().transferTimeout(), KivNetworkAccessManager::kRequestIdleTimeoutMs);
}

void TestKivNetworkTask::timeoutEndsTaskOnceAndLateReplyChangesNothing()
{
    // Answers after 600 ms, while the tasks below give up after 200 ms. The path /silent never
    // answers at all.
    m_server.onServiceReply("GET", "/late", 1, QJsonObject(), QString(), 600);
    for (const QString &path : { QStringLiteral("/silent"), QStringLiteral("/late") }) {
        const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get(path, RequestParams());
        // The setter returns the task itself, so calls can be chained.
        QCOMPARE(task->setTimeout(200), task.get());
        QSignalSpy over(task.get(), &KivNetworkTask::sigTaskOver);
        QElapsedTimer clock;
        clock.start();
        const KivNetworkResultPtr result = runAndWait(task);
        QVERIFY(result);
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(!result->networkSuccess());
        QVERIFY(!result->isSuccess());
        QCOMPARE(result->qtNetworkError(), int(QNetworkReply::TimeoutError));
        // The task ended at about 200 ms, so this wait lasts until about 1000 ms and takes in the
        // late answer at 600 ms. That answer must not raise the signal a second time.
        QTest::qWait(800);
        QCOMPARE(over.count(), 1);
        // Signal and future hand out the same result object, not two equal ones.
        QCOMPARE(over.at(0).at(0).value<KivNetworkResultPtr>(), result);
    }
}

void TestKivNetworkTask::idleBoundEndsSilentRequest()
{
    // Set before the task is made, because the bound travels in its request as the transfer
    // timeout. The task has no setTimeout() of its own here, so only this bound can end it.
    KivNetworkAccessManager::setRequestIdleTimeout(300);
    const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get("/silent", RequestParams());
    QSignalSpy over(task.get(), &KivNetworkTask::sigTaskOver);
    const KivNetworkResultPtr result = runAndWait(task, 5000);
    QVERIFY(result);
    QVERIFY(!result->networkSuccess());
    QCOMPARE(over.count(), 1);
    // Polled, because the server notices the closed connection a little later than the client. It
    // shows that the request was really given up and not merely reported as over.
    QTRY_COMPARE(m_server.openRequests(), 0);
}

void TestKivNetworkTask::hostileServerEndsWithinBounds_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds());
}

void TestKivNetworkTask::hostileServerEndsWithinBounds()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    // Only kinds that end by time get the short total bound. The others run with 0 and have to be
    // ended by something else, such as the size of the reply.
    KivReplyLimits::setTotalTimeout(HostileHttpServer::endsByTime(hostile) ? kTimeBoundMs : 0);
    m_server.serveHostile(QStringLiteral("/hostile"), hostile);
    const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get("/hostile", RequestParams());
    QSignalSpy over(task.get(), &KivNetworkTask::sigTaskOver);
    QElapsedTimer clock;
    clock.start();
    const KivNetworkResultPtr result = runAndWait(task, 30000);
    QVERIFY(result);
    QVERIFY2(clock.elapsed() < kEndedWithinMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(result->qtNetworkError(), HostileHttpServer::expectedError(hostile));
    // Whatever part had arrived before the end is not passed on.
    QVERIFY(result->getBytesData().isEmpty());
    QCOMPARE(over.count(), 1);
    QTRY_COMPARE(m_server.openRequests(), 0);
}

void TestKivNetworkTask::bodyBoundIsTheTasks_data()
{
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("error");
    // 0 leaves the default bound in place, and the body of about 4 KiB fits into it.
    QTest::newRow("within the default") << qint64(0) << 0;
    QTest::newRow("over the task's own") << qint64(1024) << int(QNetworkReply::UnknownContentError);
}

void TestKivNetworkTask::bodyBoundIsTheTasks()
{
    QFETCH(qint64, bound);
    QFETCH(int, error);
    // 4107 bytes in all: 4096 for the value and 11 for the JSON around it. That is over the bound
    // of 1024 in the second row.
    const QByteArray body = "{\"blob\":\"" + QByteArray(4096, 'x') + "\"}";
    // The body is captured by value because the route stays registered after this function has
    // returned.
    m_server.on("GET", "/blob", [body](const auto &) { return LocalHttpServer::reply(200, body); });
    const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get("/blob", RequestParams());
    QCOMPARE(task->setMaxBodyBytes(bound), task.get());
    const KivNetworkResultPtr result = runAndWait(task);
    QVERIFY(result);
    QCOMPARE(result->qtNetworkError(), error);
    // Over the bound the result holds no bytes at all, not the first 1024.
    QCOMPARE(result->getBytesData(), error == 0 ? body : QByteArray());
}

void TestKivNetworkTask::taskOnStdThreadGetsSignalThere()
{
    QByteArray big(300000, 'x');
    const QByteArray body = "{\"error_info\":{\"errno\":1},\"data\":{\"blob\":\"" + big + "\"}}";
    m_server.on("GET", "/big", [body](const auto &) { return LocalHttpServer::reply(200, body); });

    // Only this flag is atomic. The plain variables below are written by the worker and read here
    // after join(), which orders the two.
    std::atomic<bool> done { false };
    KivNetworkResultPtr received;
    std::thread::id receivedOn;
    int overCount = 0;
    std::thread worker([&] {
        QEventLoop loop;
        // Created on the worker, so the connection to it delivers there. Without a context object
        // that lives on this thread, the check of the thread id would prove less.
        QObject receiver;
        const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get("/big", RequestParams());
        QObject::connect(task.get(), &KivNetworkTask::sigTaskOver, &receiver, [&](KivNetworkResultPtr r) {
            ++overCount;
            received = r;
            receivedOn = std::this_thread::get_id();
            loop.quit();
        });
        // Comes after the connect, so the signal cannot be missed.
        task->run();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        done = true;
    });
    // Waiting this way keeps the event loop of the main thread turning, where m_server was
    // created. Calling join() right away would block that thread.
    QTRY_VERIFY_WITH_TIMEOUT(done, KivTest::kWaitMs);
    // Must be read before join(), after which the thread object no longer has the id of the
    // worker.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    QCOMPARE(overCount, 1);
    QVERIFY(received);
    QVERIFY(receivedOn == workerId);
    QVERIFY(received->isSuccess());
    QCOMPARE(received->getBytesData(), body);
}

void TestKivNetworkTask::callbackSkippedWhenGuardIsGone()
{
    // The delay of 200 ms ensures that the guard is destroyed before the answer comes.
    m_server.onServiceReply("POST", "/slow", 1, QJsonObject(), QString(), 200);
    auto guard = std::make_unique<QObject>();
    bool called = false;
    const KivNetworkTaskPtr task = KivNetworkUtil::instance()->postUrlEncoded("/slow", RequestParams());
    QSignalSpy over(task.get(), &KivNetworkTask::sigTaskOver);
    task->run(guard.get(), [&called](KivNetworkResultPtr) { called = true; });
    // Gone while the request is on its way.
    guard.reset();
    // Losing the guard cancels only the callback. The request itself goes on, ends with success
    // and raises its signal once.
    QTRY_COMPARE(over.count(), 1);
    QVERIFY(over.at(0).at(0).value<KivNetworkResultPtr>()->isSuccess());
    QCOMPARE(m_server.requests("/slow").size(), 1);
    // Leaves time for a callback that might still be queued after the signal.
    QTest::qWait(100);
    QVERIFY(!called);
}

void TestKivNetworkTask::callbackRunsOnGuardThread()
{
    QThread thread;
    thread.start();
    QObject guard;
    // The callback has to run on the thread the guard lives on, so the guard is moved there before
    // the task is started.
    guard.moveToThread(&thread);
    std::atomic<QThread *> ranOn { nullptr };
    std::atomic<int> calls { 0 };
    // No variable holds the task after this statement, so it has to stay alive on its own until
    // the callback has run.
    KivNetworkUtil::instance()->get("/ok", RequestParams())->run(&guard, [&](KivNetworkResultPtr result) {
        // On a failed request ranOn stays null, so the comparison below catches both a failure and
        // a wrong thread.
        if (result && result->isSuccess())
            ranOn = QThread::currentThread();
        // Counted last, so once the main thread sees 1, ranOn has been written.
        ++calls;
    });
    QTRY_COMPARE(calls.load(), 1);
    // A short pause in which a second call would show up.
    QTest::qWait(50);
    QCOMPARE(calls.load(), 1);
    QCOMPARE(ranOn.load(), &thread);
    // The thread must have stopped before it is destroyed, since Qt aborts when a running QThread
    // goes away. The guard was declared later and is destroyed first, by then with no thread
    // working on it.
    thread.quit();
    thread.wait();
}

void TestKivNetworkTask::secondRunSendsNothing()
{
    const KivNetworkTaskPtr task = KivNetworkUtil::instance()->get("/ok", RequestParams());
    QVERIFY(runAndWait(task)->isSuccess());
    // A task is good for one run. The second still returns a result instead of null or an endless
    // wait, but it is a failure and no request reaches the server.
    const KivNetworkResultPtr again = runAndWait(task);
    QVERIFY(again && !again->isSuccess());
    QCOMPARE(m_server.requests("/ok").size(), 1);
}

QTEST_MAIN(TestKivNetworkTask)
#include "tst_kivnetworktask.moc"
