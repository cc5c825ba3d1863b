/*
 * Checks the token source, the JSON signature and the request headers, both directly on
 * KivNetworkConfig and through KivNetworkUtil::generateHeaders. Token and token source are static
 * state that outlives a test, so cleanup() empties both after each one and a test sets the token
 * it needs at its start.
 */
#include "CoreEngine.h"
#include "KivNetworkConfig.h"
#include "KivNetworkUtil.h"

#include <QFutureInterface>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

class TestKivNetworkConfig : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void builtInTokenSource();
    void installedTokenSourceIsAsked();
    void signatureIsKeyedAndStable();
    void customHeaders_data();
    void customHeaders();
    void generateHeaders();
};

// Runs after every test function and data row, also after a failed one. That matters for the token
// source: a test installs a lambda that refers to its own local variables, and it must not be
// called once they are gone.
void TestKivNetworkConfig::cleanup()
{
    KivNetworkConfig::setTokenSource({});
    KivNetworkConfig::setToken(QString());
}

void TestKivNetworkConfig::builtInTokenSource()
{
    const QFuture<QString> none = KivNetworkConfig::requestToken(QStringLiteral("https://api.test"), false);
    // The answer is complete at once, without an event loop. Having no token is told by a canceled
    // future with no results, so a caller has to look at isCanceled() before asking for the value.
    QVERIFY(none.isFinished());
    QVERIFY(none.isCanceled());
    QCOMPARE(none.resultCount(), 0);

    KivNetworkConfig::setToken(QStringLiteral("t1"));
    const QFuture<QString> some = KivNetworkConfig::requestToken(QStringLiteral("https://api.test"), true);
    QVERIFY(some.isFinished());
    QCOMPARE(some.result(), QStringLiteral("t1"));
}

void TestKivNetworkConfig::installedTokenSourceIsAsked()
{
    QString askedServer;
    bool askedRefresh = false;
    KivNetworkConfig::setTokenSource([&](const QString &server, bool refresh) {
        askedServer = server;
        askedRefresh = refresh;
        // The future is started but never finished. It must come back still pending, which shows
        // that requestToken hands on the future of the source and does not wait for it.
        QFutureInterface<QString> fi;
        fi.reportStarted();
        return fi.future();
    });
    const QFuture<QString> pending = KivNetworkConfig::requestToken(QStringLiteral("https://api.test"), true);
    QCOMPARE(askedServer, QStringLiteral("https://api.test"));
    QVERIFY(askedRefresh);
    QVERIFY(!pending.isFinished());

    KivNetworkConfig::setTokenSource({});
    // An empty source brings the built-in one back. It has no token here, as cleanup() cleared it
    // after the previous test, hence the canceled future.
    QVERIFY(KivNetworkConfig::requestToken(QString(), false).isCanceled());
}

void TestKivNetworkConfig::signatureIsKeyedAndStable()
{
    KivNetworkConfig::setToken(QStringLiteral("t1"));
    const QString sign = KivNetworkConfig::generateJsonSign(QStringLiteral("{\"a\":1}"), 100);
    // 64 lower-case hex digits, that is 256 bits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(sign).hasMatch());
    QCOMPARE(KivNetworkConfig::generateJsonSign(QStringLiteral("{\"a\":1}"), 100), sign);
    // From here one input changes at a time: the text, then the time from 100 to 101, and at the
    // end the token from t1 to t2. Each has to change the signature.
    QVERIFY(KivNetworkConfig::generateJsonSign(QStringLiteral("{\"a\":2}"), 100) != sign);
    QVERIFY(KivNetworkConfig::generateJsonSign(QStringLiteral("{\"a\":1}"), 101) != sign);
    QVERIFY(KivNetworkConfig::getSignKey(5, 100) != KivNetworkConfig::getSignKey(6, 100));
    KivNetworkConfig::setToken(QStringLiteral("t2"));
    QVERIFY(KivNetworkConfig::generateJsonSign(QStringLiteral("{\"a\":1}"), 100) != sign);
}

void TestKivNetworkConfig::customHeaders_data()
{
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<bool>("withClient");
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<QStringList>("keys");
    // These two headers are expected in every row, whatever the flags say.
    const QStringList base { QStringLiteral("X-Kiv-Sign"), QStringLiteral("X-Kiv-Timestamp") };
    QTest::newRow("none") << false << false << false << base;
    QTest::newRow("token") << true << false << false << base + QStringList { QStringLiteral("X-Kiv-Token") };
    QTest::newRow("all") << true << true << true
                         << base
            + QStringList { QStringLiteral("X-Kiv-Token"), QStringLiteral("X-Kiv-Client"),
                  QStringLiteral("X-Kiv-User") };
}

void TestKivNetworkConfig::customHeaders()
{
    QFETCH(bool, withToken);
    QFETCH(bool, withClient);
    QFETCH(bool, withUser);
    QFETCH(QStringList, keys);
    // The token is set in all rows, also where no token header is expected. Its absence there is
    // thus due to the flag and not to an empty token.
    KivNetworkConfig::setToken(QStringLiteral("t1"));
    // The largest 64-bit unsigned value, 2^64 - 1. A JSON number held as a double would round it
    // to 2^64, so the header has to carry it as text, digit for digit.
    KivEngine::CoreEngine::instance()->setCurrentUserId(18446744073709551615ull);
    const QJsonObject headers
        = KivNetworkConfig::getCustomHeader(QStringLiteral("s"), 100, withToken, withClient, withUser);
    QStringList expected = keys;
    // QJsonObject gives its keys in sorted order, so the list must be sorted as well: in the row
    // "all", X-Kiv-Client moves from fourth place to first.
    expected.sort();
    QCOMPARE(headers.keys(), expected);
    QCOMPARE(headers.value(QStringLiteral("X-Kiv-Sign")).toString(), QStringLiteral("s"));
    QCOMPARE(headers.value(QStringLiteral("X-Kiv-Timestamp")).toString(), QStringLiteral("100"));
    if (withToken)
        QCOMPARE(headers.value(QStringLiteral("X-Kiv-Token")).toString(), QStringLiteral("t1"));
    if (withUser)
        QCOMPARE(headers.value(QStringLiteral("X-Kiv-User")).toString(), QStringLiteral("18446744073709551615"));
}

void TestKivNetworkConfig::generateHeaders()
{
    KivNetworkConfig::setToken(QStringLiteral("t1"));
    const QJsonObject headers = QJsonDocument::fromJson(
        KivNetworkUtil::generateHeaders(QStringLiteral("{\"a\":1}"), QStringLiteral("100"), QStringLiteral("42"))
            .toUtf8())
                                    .object();
    // The time is passed as the text "100" but must sign like the number 100.
    QCOMPARE(headers.value(QStringLiteral("X-Kiv-Sign")).toString(),
        KivNetworkConfig::generateJsonSign(QStringLiteral("{\"a\":1}"), 100));
    QCOMPARE(headers.value(QStringLiteral("X-Kiv-Timestamp")).toString(), QStringLiteral("100"));
    // 42 comes from the argument, not from the current user id that the test before has set.
    QCOMPARE(headers.value(QStringLiteral("X-Kiv-User")).toString(), QStringLiteral("42"));
}

QTEST_MAIN(TestKivNetworkConfig)
#include "tst_kivnetworkconfig.moc"
