/*
 * Runs FileDownloader against a local HTTP server and checks that each transfer ends in one
 * signal, finished or error, with data to match. The server is set up once, and its routes answer
 * properly, redirect, break off halfway or stay silent. Time limits are process-wide settings that
 * single rows lower and cleanup() resets. The last test goes through a shared set of misbehaving
 * replies and also measures how long the downloader takes to give up.
 */
#include "HostileHttpServer.h"
#include "KivTestUtils.h"

#include "FileDownloader.h"
#include "KivNetworkAccessManager.h"
#include "KivReplyLimits.h"

#include <QElapsedTimer>

#include <QSignalSpy>
#include <QTest>

namespace {

using Delivery = LocalHttpServer::Delivery;

// Whatever the status, replies go out as image/png, so the rows differ in status, body and
// delivery alone.
LocalHttpServer::Response respond(int status, const QByteArray &body, Delivery delivery = Delivery::Whole)
{
    return LocalHttpServer::reply(status, body, delivery, "image/png");
}

// The time bound of rows that end by time, and how soon every row must end.
constexpr int kTimeBoundMs = 1500;
// Shorter than the 30 s wait in the test, so an end that comes too late fails with the measured
// time instead of as a missing signal.
constexpr int kEndedWithinMs = 20000;

// The length is given because the data contains zero bytes, at which the constructor without a
// length would stop. The 24 bytes include the literal's closing zero.
const QByteArray kPicture("\x89PNG\r\n\x1a\n\0\0picture bytes", 24);

} // namespace

class TestFileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void exactlyOneSignal_data();
    void exactlyOneSignal();
    void restartDropsRunningTransfer();
    void hostileServerEndsWithinBounds_data();
    void hostileServerEndsWithinBounds();

private:
    HostileHttpServer m_server;
};

void TestFileDownloader::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.on("GET", "/pic.png", [](const auto &) { return respond(200, kPicture); });
    m_server.on("GET", "/missing.png", [](const auto &) { return respond(404, "nothing"); });
    m_server.on("GET", "/moved.png", [](const auto &) {
        LocalHttpServer::Response r = respond(302, QByteArray());
        r.headers.append(qMakePair(QByteArray("Location"), QByteArray("/pic.png")));
        return r;
    });
    m_server.on("GET", "/cut.png", [](const auto &) { return respond(200, kPicture, Delivery::CutHalfway); });
    m_server.on("GET", "/silent.png", [](const auto &) { return respond(200, kPicture, Delivery::Never); });
}

void TestFileDownloader::cleanup()
{
    // Both limits are set through static calls, so a value left over from one row would also apply
    // to the next.
    KivNetworkAccessManager::setRequestIdleTimeout(0);
    KivReplyLimits::setTotalTimeout(0);
}

void TestFileDownloader::exactlyOneSignal_data()
{
    QTest::addColumn<QString>("path");
    // Chooses between passing the address to the constructor and setting it later with
    // setTargetUrl().
    QTest::addColumn<bool>("byUrl");
    QTest::addColumn<bool>("ok");
    QTest::newRow("200") << "/pic.png" << true << true;
    QTest::newRow("200, target set later") << "/pic.png" << false << true;
    QTest::newRow("404") << "/missing.png" << true << false;
    // An empty path stands for an address on which no server is expected to listen.
    QTest::newRow("refused") << QString() << true << false;
    QTest::newRow("302 to 200") << "/moved.png" << false << true;
    QTest::newRow("cut body") << "/cut.png" << true << false;
    QTest::newRow("silent, lowered bound") << "/silent.png" << true << false;
}

void TestFileDownloader::exactlyOneSignal()
{
    QFETCH(QString, path);
    QFETCH(bool, byUrl);
    QFETCH(bool, ok);
    // Only the silent server needs the lowered bound: on a loaded machine a
    // server that does answer may be idle for longer than 300 ms.
    if (path == QLatin1String("/silent.png"))
        KivNetworkAccessManager::setRequestIdleTimeout(300);
    const QUrl url = path.isEmpty() ? QUrl(QStringLiteral("http://127.0.0.1:1/x.png"))
                                    : QUrl(m_server.baseUrl().toString() + path);
    QObject parent;
    // Either way the parent object owns the downloader and deletes it when the row ends.
    FileDownloader *downloader = byUrl ? new FileDownloader(url, &parent) : new FileDownloader(&parent, {});
    if (!byUrl)
        downloader->setTargetUrl(url);
    QCOMPARE(downloader->targetUrl(), url);
    QSignalSpy finished(downloader, &FileDownloader::finished);
    QSignalSpy failed(downloader, &FileDownloader::error);
    downloader->startDownload();
    // Waits for the sum, so that a wrong outcome ends the wait as well and is then reported by the
    // separate counts.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, KivTest::kWaitMs);
    // Leaves time for a second signal, such as an error following finished; it is longer than the
    // lowered 300 ms limit too.
    QTest::qWait(400);
    QCOMPARE(finished.count(), ok ? 1 : 0);
    QCOMPARE(failed.count(), ok ? 0 : 1);
    if (ok) {
        QCOMPARE(downloader->downloadedData(), kPicture);
    } else {
        // Half a picture must not be handed out: after the cut body, which did deliver bytes, the
        // data is empty as well.
        QVERIFY(downloader->downloadedData().isEmpty());
        QVERIFY(failed.at(0).at(0).toInt() != 0);
        QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    }
}

void TestFileDownloader::restartDropsRunningTransfer()
{
    FileDownloader downloader(QUrl(m_server.baseUrl().toString() + "/silent.png"));
    QSignalSpy finished(&downloader, &FileDownloader::finished);
    QSignalSpy failed(&downloader, &FileDownloader::error);
    downloader.startDownload();
    // Waits until the server holds the silent request, so the restart really interrupts a running
    // transfer and not one still to be sent.
    QTRY_VERIFY(m_server.openRequests() == 1);
    downloader.setTargetUrl(QUrl(m_server.baseUrl().toString() + "/pic.png"));
    downloader.startDownload();
    QTRY_COMPARE(finished.count(), 1);
    QTest::qWait(100);
    // Dropping the first transfer must stay quiet: an error here would look to the caller like a
    // failure of the second one.
    QCOMPARE(failed.count(), 0);
    QCOMPARE(downloader.downloadedData(), kPicture);
}

void TestFileDownloader::hostileServerEndsWithinBounds_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds());
}

void TestFileDownloader::hostileServerEndsWithinBounds()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    // Only kinds that end by time get the 1500 ms limit. The others run with 0, so it is not this
    // bound that ends them.
    KivReplyLimits::setTotalTimeout(HostileHttpServer::endsByTime(hostile) ? kTimeBoundMs : 0);
    m_server.serveHostile(QStringLiteral("/hostile.png"), hostile);
    FileDownloader downloader(QUrl(m_server.baseUrl().toString() + "/hostile.png"));
    QSignalSpy finished(&downloader, &FileDownloader::finished);
    QSignalSpy failed(&downloader, &FileDownloader::error);
    QElapsedTimer clock;
    clock.start();
    downloader.startDownload();
    QVERIFY(failed.wait(30000));
    QVERIFY2(clock.elapsed() < kEndedWithinMs, qPrintable(QString::number(clock.elapsed())));
    // Each kind has its own expected code, so ending for the wrong reason fails even when it
    // happens in time.
    QCOMPARE(failed.at(0).at(0).toInt(), HostileHttpServer::expectedError(hostile));
    QCOMPARE(finished.count(), 0);
    QVERIFY(downloader.downloadedData().isEmpty());
}

QTEST_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"
