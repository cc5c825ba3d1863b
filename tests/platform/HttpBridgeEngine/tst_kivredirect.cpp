/*
 * Runs table-driven checks of the redirect decision made by KivRedirect::next. A row gives the
 * request URL, the HTTP status, the Location value and the number of redirects already followed,
 * then the target and error expected back. Qt Test calls rule() once per row of rule_data(), so
 * the column names and types declared there must match the QFETCH lines. The inputs are plain
 * values, and the test itself sends no request.
 */
#include "KivRedirect.h"

#include <QNetworkReply>
#include <QTest>

class TestKivRedirect : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
};

void TestKivRedirect::rule_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<int>("followed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("error");
    QTest::newRow("absolute") << "http://a/x/y.json" << 301 << QByteArray("http://b/z.json") << 0 << "http://b/z.json"
                              << 0;
    QTest::newRow("relative") << "http://a/x/y.json" << 307 << QByteArray("z.json") << 0 << "http://a/x/z.json" << 0;
    QTest::newRow("rooted") << "https://a/x/y.json" << 302 << QByteArray("/z.json") << 0 << "https://a/z.json" << 0;
    QTest::newRow("305 read from the header") << "http://a/x" << 305 << QByteArray("/y") << 0 << "http://a/y" << 0;
    QTest::newRow("303") << "http://a/x" << 303 << QByteArray("/y") << 0 << "http://a/y" << 0;
    QTest::newRow("http to https") << "http://a/x" << 303 << QByteArray("https://b/x") << 0 << "https://b/x" << 0;
    // A refused redirect still reports the resolved target; the nonzero error is what tells the
    // caller not to go there. The opposite direction, http to https, is accepted in the row above.
    QTest::newRow("https to http") << "https://a/x" << 301 << QByteArray("http://a/x") << 0 << "http://a/x"
                                   << int(QNetworkReply::InsecureRedirectError);
    QTest::newRow("file") << "http://a/x" << 302 << QByteArray("file:///etc/passwd") << 0 << "file:///etc/passwd"
                          << int(QNetworkReply::ProtocolUnknownError);
    QTest::newRow("ftp") << "http://a/x" << 305 << QByteArray("ftp://a/x") << 0 << "ftp://a/x"
                         << int(QNetworkReply::ProtocolUnknownError);
    QTest::newRow("data") << "http://a/x" << 302 << QByteArray("data:text/plain,hi") << 0 << "data:text/plain,hi"
                          << int(QNetworkReply::ProtocolUnknownError);
    // rule() passes a limit of 2, so with 1 redirect already followed a second is allowed, and
    // with 2 followed the next one is an error.
    QTest::newRow("last one followed") << "http://a/x" << 302 << QByteArray("/x") << 1 << "http://a/x" << 0;
    QTest::newRow("one too many") << "http://a/x" << 302 << QByteArray("/x") << 2 << "http://a/x"
                                  << int(QNetworkReply::TooManyRedirectsError);
    // An empty target with error 0 means "not a redirect to follow". It is expected for 308 and
    // 200 even with a Location present, and for 302 when the Location is missing.
    QTest::newRow("308") << "http://a/x" << 308 << QByteArray("http://a/y") << 0 << "" << 0;
    QTest::newRow("200") << "http://a/x" << 200 << QByteArray("http://a/y") << 0 << "" << 0;
    QTest::newRow("no location") << "http://a/x" << 302 << QByteArray() << 0 << "" << 0;
}

void TestKivRedirect::rule()
{
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(int, followed);
    QFETCH(QString, target);
    QFETCH(int, error);
    // The last argument is the redirect limit that the two rows on counting rely on; changing it
    // here shifts which of them must fail.
    const KivRedirect::Step step = KivRedirect::next(QUrl(request), status, location, followed, 2);
    QCOMPARE(step.target, QUrl(target));
    QCOMPARE(step.error, error);
}

QTEST_GUILESS_MAIN(TestKivRedirect)
#include "tst_kivredirect.moc"
