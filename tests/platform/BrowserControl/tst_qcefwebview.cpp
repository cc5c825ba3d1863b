#include "CefCookieHelper.h"
#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "QCefWebView.h"

#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadItem>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

namespace {

const QUrl kLocalBase(QStringLiteral("qrc:/kivtest/page.html"));

QString channelPage(const QString &body)
{
    return QStringLiteral("<html><body><script src='qrc:///qtwebchannel/qwebchannel.js'></script><script>%1</script>"
                          "</body></html>")
        .arg(body);
}

} // namespace

class PageEcho : public QObject
{
    Q_OBJECT

public slots:
    void echo(const QString &text) { emit echoed(text); }

signals:
    void echoed(const QString &text);
};

class TestQCefWebView : public QObject
{
    Q_OBJECT

private slots:
    void pageReachesPublishedObject();
    void renderContextComesWithEveryDocument();
    void focusOnEditableIsReported();
    void failedResourceIsReported();
    void downloadIsHandedOverAndCancelled();
    void channelAllowListDropsTransportOfOtherOrigins_data();
    void channelAllowListDropsTransportOfOtherOrigins();
    void cookiesByDomain();
};

void TestQCefWebView::pageReachesPublishedObject()
{
    QCefWebView view;
    PageEcho echo;
    view.page()->webChannel()->registerObject(QStringLiteral("echo"), &echo);
    QSignalSpy spy(&echo, &PageEcho::echoed);
    view.load(kLocalBase,
              channelPage(QStringLiteral("new QWebChannel(qt.webChannelTransport, function (c) {"
                                         "  c.objects.echo.echo('it\\'s ' + typeof c.objects.echo.echo); });")));
    QVERIFY(KivTest::waitForSignal(&echo, &PageEcho::echoed));
    QCOMPARE(spy.constFirst().constFirst().toString(), QStringLiteral("it's function"));
}

void TestQCefWebView::renderContextComesWithEveryDocument()
{
    QCefWebView view;
    QSignalSpy contexts(view.page(), &QCefWebPage::renderContextCreated);
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<p>one</p>")));
    QVERIFY(contexts.count() == 1 || KivTest::waitForSignal(view.page(), &QCefWebPage::renderContextCreated));
    QCOMPARE(contexts.count(), 1);
    // Frames do not count, only the top document.
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<iframe srcdoc='x'></iframe>")));
    QVERIFY(contexts.count() == 2 || KivTest::waitForSignal(view.page(), &QCefWebPage::renderContextCreated));
    KivTest::spinEventLoop(100);
    QCOMPARE(contexts.count(), 2);
}

void TestQCefWebView::focusOnEditableIsReported()
{
    QCefWebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase,
                                 QStringLiteral("<input id='e'><button id='b'>b</button>")));
    QSignalSpy spy(view.page(), &QCefWebPage::validInputChanged);
    view.page()->runJavaScript(QStringLiteral("document.getElementById('e').focus();"));
    QVERIFY(KivTest::waitForSignal(view.page(), &QCefWebPage::validInputChanged));
    QCOMPARE(spy.constLast().constFirst().toBool(), true);
    QVERIFY(view.page()->isValidInput());
    view.page()->runJavaScript(QStringLiteral("document.getElementById('b').focus();"));
    QVERIFY(KivTest::waitForSignal(view.page(), &QCefWebPage::validInputChanged));
    QCOMPARE(spy.constLast().constFirst().toBool(), false);
    QVERIFY(!view.page()->isValidInput());
}

void TestQCefWebView::failedResourceIsReported()
{
    QCefWebView view;
    QSignalSpy spy(view.page(), &QCefWebPage::loadResourceError);
    view.load(kLocalBase, QStringLiteral("<img src='qrc:/kivtest/missing.png'>"));
    QVERIFY(KivTest::waitForSignal(view.page(), &QCefWebPage::loadResourceError));
    const QList<QVariant> args = spy.constFirst();
    QCOMPARE(args.at(0).toString(), kLocalBase.toString());
    QCOMPARE(args.at(1).toString(), QStringLiteral("qrc:/kivtest/missing.png"));
    QCOMPARE(args.at(2).toInt(), -1);
}

void TestQCefWebView::downloadIsHandedOverAndCancelled()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.2")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    const QUrl url = QUrl::fromLocalFile(file.fileName());

    QCefWebView view;
    QCefWebView other;
    QSignalSpy spy(view.page(), &QCefWebPage::triggerDownload);
    QSignalSpy otherSpy(other.page(), &QCefWebPage::triggerDownload);
    QWebEngineDownloadItem *seen = nullptr;
    connect(QCefWebPage::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            [&seen](QWebEngineDownloadItem *item) { seen = item; });
    view.page()->enginePage()->download(url);
    QVERIFY(KivTest::waitForSignal(view.page(), &QCefWebPage::triggerDownload));
    QCOMPARE(spy.constFirst().at(0).toString(), url.toString(QUrl::FullyEncoded));
    QCOMPARE(spy.constFirst().at(1).toString(), QStringLiteral("report.2"));
    QVERIFY(seen);
    QCOMPARE(seen->state(), QWebEngineDownloadItem::DownloadCancelled);
    QCOMPARE(otherSpy.count(), 0);
}

void TestQCefWebView::channelAllowListDropsTransportOfOtherOrigins_data()
{
    QTest::addColumn<QStringList>("allowList");
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("expected");

    const QUrl service(QStringLiteral("https://class.example.com/page.html"));
    QTest::newRow("no list") << QStringList() << service << QStringLiteral("object");
    QTest::newRow("listed origin") << QStringList{QStringLiteral("https://class.example.com")} << service
                                   << QStringLiteral("object");
    QTest::newRow("other origin") << QStringList{QStringLiteral("https://class.example.com")}
                                  << QUrl(QStringLiteral("https://class.example.com.evil.test/page.html"))
                                  << QStringLiteral("undefined");
    QTest::newRow("same host, http") << QStringList{QStringLiteral("https://class.example.com")}
                                     << QUrl(QStringLiteral("http://class.example.com/page.html"))
                                     << QStringLiteral("undefined");
    QTest::newRow("listed scheme") << QStringList{QStringLiteral("qrc:")} << kLocalBase << QStringLiteral("object");
    QTest::newRow("file in folder") << QStringList{QStringLiteral("file:///srv/pages/")}
                                    << QUrl(QStringLiteral("file:///srv/pages/a/index.html"))
                                    << QStringLiteral("object");
    QTest::newRow("file outside folder") << QStringList{QStringLiteral("file:///srv/pages/")}
                                         << QUrl(QStringLiteral("file:///srv/pagesx/index.html"))
                                         << QStringLiteral("undefined");
}

void TestQCefWebView::channelAllowListDropsTransportOfOtherOrigins()
{
    QFETCH(QStringList, allowList);
    QFETCH(QUrl, base);
    QFETCH(QString, expected);

    QCefWebView view;
    view.page()->setWebChannelAllowList(allowList);
    // The page tells through its title whether it can reach the channel.
    QVERIFY(KivTest::loadAndWait(
        &view, base,
        QStringLiteral("<script>document.title = typeof (window.qt && qt.webChannelTransport);</script>")));
    if (view.page()->title() != expected)
        KivTest::waitForSignal(view.page(), &QCefWebPage::titleChanged, 2000);
    QCOMPARE(view.page()->title(), expected);
}

void TestQCefWebView::cookiesByDomain()
{
    bool answered = false;
    bool has = true;
    QList<CefCookieInfo> cookies;
    auto ask = [&](const QString &domain) {
        answered = false;
        QVERIFY(CefCookieHelper::hasCookiesByDomain(domain, [&](bool ok, bool h, const QList<CefCookieInfo> &c,
                                                                 const QString &) {
            QVERIFY(ok);
            answered = true;
            has = h;
            cookies = c;
        }));
        while (!answered)
            KivTest::spinEventLoop(10);
    };
    ask(QStringLiteral("example.com"));
    QVERIFY(!has);

    QWebEngineCookieStore *store = QCefWebPage::defaultProfile()->cookieStore();
    QNetworkCookie cookie("sid", "v");
    cookie.setDomain(QStringLiteral(".class.example.com"));
    cookie.setPath(QStringLiteral("/"));
    store->setCookie(cookie);
    QNetworkCookie foreign("other", "v");
    foreign.setDomain(QStringLiteral("example.org"));
    foreign.setPath(QStringLiteral("/x"));
    store->setCookie(foreign);
    QVERIFY(KivTest::waitForSignal(store, &QWebEngineCookieStore::cookieAdded));
    KivTest::spinEventLoop(50);

    ask(QStringLiteral("example.com"));
    QVERIFY(has);
    QCOMPARE(cookies.size(), 1);
    QCOMPARE(cookies.constFirst().name, QStringLiteral("sid"));
    QCOMPARE(cookies.constFirst().domain, QStringLiteral(".class.example.com"));
    QCOMPARE(cookies.constFirst().path, QStringLiteral("/"));

    bool deleted = false;
    QVERIFY(CefCookieHelper::deleteCookiesByDomain(QStringLiteral("class.example.com"), [&] { deleted = true; }));
    QVERIFY(!deleted);
    QVERIFY(KivTest::waitForSignal(store, &QWebEngineCookieStore::cookieRemoved));
    QVERIFY(deleted);
    ask(QStringLiteral("example.com"));
    QVERIFY(!has);
    ask(QStringLiteral("example.org"));
    QVERIFY(has);
}

KIV_WEB_TEST_MAIN(TestQCefWebView)
#include "tst_qcefwebview.moc"
