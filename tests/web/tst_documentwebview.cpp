#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/DocumentWebBridge.h"
#include "web/DocumentWebview.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivTrack.h"
#include "Model.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads what the view answers, then reports it back through the page's own notices.
const QByteArray kDocumentPage
    = "<html><head><script src='/qwebchannel.js'></script></head><body><script>"
      "new QWebChannel(qt.webChannelTransport, function (c) {"
      "  var t = c.objects.temBrixApp;"
      "  t.onlineDocGetIsRoom(function (room) {"
      "    t.onlineDocGetOpenWay(function (way) {"
      "      t.onlineDocGetIsLargeScreen(function (large) {"
      "        t.isNewInputMethod(function (fresh) {"
      "          t.fileContent(function (content) {"
      "            t.updateOnlineDocName2(room + '|' + way + '|' + large, fresh + '|' + content);"
      "            t.updateTotalPage(12);"
      "            t.onlineDocOpenHistoryFile('{\"id\":3}');"
      "            t.onlineDocLoadFinish();"
      "            t.onlineDocLoadFinish();"
      "          });"
      "        });"
      "      });"
      "    });"
      "  });"
      "});"
      "</script></body></html>";

} // namespace

class TestDocumentWebview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageReadsTheViewsSettings();
    void settingsReachTheBridge();
    void resourceErrors_data();
    void resourceErrors();
    void brokenImageOfThePageIsTracked();
    void untrustedPageGetsNothing();

private:
    LocalHttpServer m_server;
};

void TestDocumentWebview::initTestCase()
{
    QVERIFY(m_server.listen());
    KivTest::serveWebChannelScript(m_server);
    m_server.on("GET", QStringLiteral("/doc.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, kDocumentPage, LocalHttpServer::Delivery::Whole, "text/html");
    });
    m_server.on("GET", QStringLiteral("/broken.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(
            200, "<html><body><img src='/broken.png'></body></html>", LocalHttpServer::Delivery::Whole, "text/html");
    });
    m_server.on("GET", QStringLiteral("/broken.png"), [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response
            = LocalHttpServer::reply(200, "no picture", LocalHttpServer::Delivery::Whole, "text/plain");
        response.status = 500;
        return response;
    });
}

void TestDocumentWebview::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
    KivTrack::instance()->clear();
    KivBaseUtils::setLargeScreen(false);
}

void TestDocumentWebview::cleanup()
{
    Model::setInstance(nullptr);
}

void TestDocumentWebview::pageReadsTheViewsSettings()
{
    DocumentWebview view;
    view.setIsRoom(true);
    view.setOpenWay(2);
    KivBaseUtils::setLargeScreen(true);
    QSignalSpy ready(&view, &DocumentWebview::signalReady);
    QSignalSpy name(&view, &DocumentWebview::signalUpdateOnlineDocName);
    QSignalSpy pages(&view, &DocumentWebview::signalUpdateTotalPage);
    QSignalSpy history(&view, &DocumentWebview::signalOnlineDocOpenHistoryFile);
    MessageCapture capture;
    view.load(m_server.baseUrl().resolved(QUrl(QStringLiteral("/doc.html"))));
    QVERIFY(KivTest::waitUntil([&ready] { return ready.count() == 2; }));
    KivTest::spinEventLoop(200);
    QCOMPARE(ready.count(), 2);
    QVERIFY(view.loadFinished());
    QCOMPARE(name.count(), 1);
    QCOMPARE(name.constFirst().at(0).toString(), QStringLiteral("1|2|1"));
    QCOMPARE(name.constFirst().at(1).toString(), QStringLiteral("true|"));
    QCOMPARE(pages.constFirst().constFirst().toInt(), 12);
    QCOMPARE(history.constFirst().constFirst().toString(), QStringLiteral("{\"id\":3}"));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("fileInfo:---- {\"id\":3}")));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("updateTotalPage 12")));
}

void TestDocumentWebview::settingsReachTheBridge()
{
    DocumentWebview view;
    auto *bridge = view.findChild<DocumentWebBridge *>();
    QVERIFY(bridge);
    QSignalSpy authority(bridge, &DocumentWebBridge::nativeSetAuthority);
    QSignalSpy docAuthority(bridge, &DocumentWebBridge::nativeOnlineDocSetAuthority);
    QSignalSpy sync(bridge, &DocumentWebBridge::nativeSetSyncMode);
    QSignalSpy relayed(&view, &DocumentWebview::syncChangeNotify);
    view.setAuthority(QStringLiteral("edit"));
    view.onlineDocSetAuthority(QStringLiteral("read"));
    view.setSyncScroll(true);
    view.onSyncChangeNotify(false);
    QCOMPARE(authority.constFirst().constFirst().toString(), QStringLiteral("edit"));
    QCOMPARE(docAuthority.constFirst().constFirst().toString(), QStringLiteral("read"));
    QCOMPARE(sync.constFirst().constFirst().toBool(), true);
    QCOMPARE(relayed.constFirst().constFirst().toBool(), false);
    QCOMPARE(view.onlineDocGetIsRoom(), QStringLiteral("0"));
    QCOMPARE(view.onlineDocGetOpenWay(), QStringLiteral("0"));
    QCOMPARE(view.onlineDocGetIsLargeScreen(), QStringLiteral("0"));
}

void TestDocumentWebview::resourceErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<bool>("sent");
    QTest::newRow("200") << 200 << QString() << QStringLiteral("https://a.test/x.css") << true << false;
    QTest::newRow("404") << 404 << QString() << QStringLiteral("https://a.test/x.css") << true << false;
    QTest::newRow("500, no text") << 500 << QString() << QStringLiteral("https://a.test/x.css") << true << true;
    QTest::newRow("-1") << -1 << QStringLiteral("error") << QStringLiteral("https://a.test/x.css") << true << true;
    QTest::newRow("0, no resource") << 0 << QString() << QString() << false << true;
}

void TestDocumentWebview::resourceErrors()
{
    QFETCH(int, status);
    QFETCH(QString, statusText);
    QFETCH(QString, resource);
    QFETCH(bool, withModel);
    QFETCH(bool, sent);
    Model model;
    model.setCommonTrackParams(
        { { QStringLiteral("course_id"), 5 }, { QStringLiteral("lesson_id"), QStringLiteral("L-8") } });
    if (withModel)
        Model::setInstance(&model);
    DocumentWebview view;
    view.setUserFileId(31);
    view.onLoadResourceError(QStringLiteral("http://docs.test/doc/1"), resource, status, statusText);
    const QList<KivTrack::Event> events = KivTrack::instance()->events();
    QCOMPARE(events.size(), sent ? 1 : 0);
    if (!sent)
        return;
    const QVariantMap values = events.constFirst().values;
    QCOMPARE(values.value(QStringLiteral("file_type")).toString(), QStringLiteral("xdoc"));
    QCOMPARE(values.value(QStringLiteral("retry_count")).toInt(), 0);
    QCOMPARE(values.value(QStringLiteral("is_from_classroom")).toBool(), false);
    QCOMPARE(values.value(QStringLiteral("user_file_id")).toULongLong(), 31ull);
    QCOMPARE(values.value(QStringLiteral("host_url")).toString(), QStringLiteral("http://docs.test"));
    QCOMPARE(values.contains(QStringLiteral("error_status_code")), status != -1);
    QCOMPARE(values.contains(QStringLiteral("error_info")), !statusText.isEmpty());
    QCOMPARE(values.contains(QStringLiteral("resource_url")), !resource.isEmpty());
    QCOMPARE(values.value(QStringLiteral("course_id")).toString(), withModel ? QStringLiteral("5") : QString());
    QCOMPARE(values.value(QStringLiteral("lesson_id")).toString(), withModel ? QStringLiteral("L-8") : QString());
    if (status != -1)
        QCOMPARE(values.value(QStringLiteral("error_status_code")).toInt(), status);
}

void TestDocumentWebview::brokenImageOfThePageIsTracked()
{
    DocumentWebview view;
    view.setIsRoom(true);
    const QUrl address = m_server.baseUrl().resolved(QUrl(QStringLiteral("/broken.html")));
    QVERIFY(KivTest::loadAndWait(&view, address));
    QVERIFY(KivTest::waitUntil([] { return !KivTrack::instance()->events().isEmpty(); }));
    const KivTrack::Event event = KivTrack::instance()->events().constFirst();
    QCOMPARE(event.name, QStringLiteral("CloudResourceReload"));
    QCOMPARE(event.values.value(QStringLiteral("resource_url")).toString(),
        m_server.baseUrl().resolved(QUrl(QStringLiteral("/broken.png"))).toString());
    QCOMPARE(event.values.value(QStringLiteral("load_url")).toString(), address.toString());
    QVERIFY(!event.values.contains(QStringLiteral("error_status_code")));
    QCOMPARE(event.values.value(QStringLiteral("is_from_classroom")).toBool(), true);
    QCOMPARE(event.values.value(QStringLiteral("host_url")).toString(), QStringLiteral("http://127.0.0.1"));
}

void TestDocumentWebview::untrustedPageGetsNothing()
{
    // The same page from an origin the client does not serve.
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://api.other.test")), QUrl(), QUrl());
    DocumentWebview view;
    QSignalSpy ready(&view, &DocumentWebview::signalReady);
    QVERIFY(KivTest::loadAndWait(&view, m_server.baseUrl().resolved(QUrl(QStringLiteral("/doc.html")))));
    KivTest::spinEventLoop(800);
    QCOMPARE(ready.count(), 0);
}

KIV_WEB_TEST_MAIN(TestDocumentWebview)
#include "tst_documentwebview.moc"
