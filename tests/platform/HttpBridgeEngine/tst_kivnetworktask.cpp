#include "LocalHttpServer.h"

#include "CoreEngine.h"
#include "KivNetworkResult.h"
#include "KivNetworkUtil.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestKivNetworkTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildApiUrlJoinsWithOneSlash_data();
    void buildApiUrlJoinsWithOneSlash();
    void postUrlEncodedSendsEncodedFields();
    void resultReadsServiceEnvelope();
    void callbackSkippedWhenGuardIsGone();
    void networkFailureGivesTransportError();

private:
    LocalHttpServer m_server;
};

void TestKivNetworkTask::initTestCase()
{
    QVERIFY(m_server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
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
    QCOMPARE(KivNetworkUtil::buildApiUrl(QStringLiteral("x"), QString()), m_server.baseUrl().toString() + "/x");
}

void TestKivNetworkTask::postUrlEncodedSendsEncodedFields()
{
    m_server.onServiceReply("POST", "/form", 1, QJsonObject());
    bool done = false;
    const QMap<QString, QVariant> fields { { "name", "a+b & c=d" }, { "id", 42 } };
    KivNetworkUtil::instance()
        ->postUrlEncoded(KivNetworkUtil::buildApiUrl("form", QString()), RequestParams(fields))
        ->run(nullptr, [&done](const KivNetworkResult &) { done = true; });
    QTRY_VERIFY(done);
    const LocalHttpServer::Request request = m_server.requests("/form").value(0);
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(request.form().queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("a+b & c=d"));
    QCOMPARE(request.form().queryItemValue("id"), QStringLiteral("42"));
}

void TestKivNetworkTask::resultReadsServiceEnvelope()
{
    m_server.onServiceReply("POST", "/envelope", 7, QJsonObject { { "k", "v" } }, "denied");
    KivNetworkResult result;
    bool done = false;
    KivNetworkUtil::instance()
        ->post(KivNetworkUtil::buildApiUrl("envelope", QString()), QJsonObject { { "q", 1 } })
        ->run(nullptr, [&](const KivNetworkResult &r) {
            result = r;
            done = true;
        });
    QTRY_VERIFY(done);
    QCOMPARE(result.qtNetworkError(), 0);
    QCOMPARE(result.getErrorNo(), 7);
    QCOMPARE(result.getErrorInfoError(), QStringLiteral("denied"));
    QCOMPARE(result.getDataJsonObject().value("k").toString(), QStringLiteral("v"));
    QVERIFY(result.getBytesData().contains("error_info"));
    QCOMPARE(m_server.requests("/envelope").value(0).body, QByteArray("{\"q\":1}"));
}

void TestKivNetworkTask::callbackSkippedWhenGuardIsGone()
{
    m_server.onServiceReply("POST", "/slow", 1, QJsonObject(), QString(), 200);
    auto guard = std::make_unique<QObject>();
    bool called = false;
    KivNetworkUtil::instance()
        ->postUrlEncoded(KivNetworkUtil::buildApiUrl("slow", QString()), RequestParams())
        ->run(guard.get(), [&called](const KivNetworkResult &) { called = true; });
    QTRY_COMPARE(m_server.requests("/slow").size(), 1);
    guard.reset();
    QTest::qWait(400);
    QVERIFY(!called);
}

void TestKivNetworkTask::networkFailureGivesTransportError()
{
    KivNetworkResult result;
    bool done = false;
    KivNetworkUtil::instance()
        ->postUrlEncoded(QStringLiteral("http://127.0.0.1:1/none"), RequestParams())
        ->run(nullptr, [&](const KivNetworkResult &r) {
            result = r;
            done = true;
        });
    QTRY_VERIFY(done);
    QVERIFY(result.qtNetworkError() != 0);
    QCOMPARE(result.getErrorNo(), 0);
    QVERIFY(!result.getErrorInfoError().isEmpty());
}

QTEST_MAIN(TestKivNetworkTask)
#include "tst_kivnetworktask.moc"
