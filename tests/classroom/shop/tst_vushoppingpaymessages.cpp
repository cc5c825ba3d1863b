/*
 * Plays payment pages against the shop's buy panel and checks which page messages count as a paid
 * order. OpenPage brings up the built-in page and waits for its ready message; tests then run
 * script in that page and watch the payment panel be destroyed and the success tip appear or stay
 * away. Two tests load a page from a local HTTP server instead, once from an unlisted origin and
 * once from an origin put in the settings. Those settings outlive a single test, so init() resets
 * them before each one.
 */
#include "ShopTestSupport.h"

#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/KivWebOriginPolicy.h"

#include "CoreEngine.h"
#include "KivLbServerInfo.h"
#include "KivSettings.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ShopTest;

namespace {

// A payment page of the shop server: it reports in its title whether it got
// the client's channel and, when it did, says the order is paid.
QByteArray serverPayPage()
{
    // The title becomes "undefined" without a channel and "object" with one, so a test can tell
    // that the script ran even when the page has no way to send a message.
    return QByteArrayLiteral("<html><head><script src='/qwebchannel.js'></script></head><body><script>"
                             "document.title = typeof (window.qt && qt.webChannelTransport);"
                             "if (window.qt && qt.webChannelTransport)"
                             "  new QWebChannel(qt.webChannelTransport, function (c) {"
                             "    c.objects.widget.postMessage(JSON.stringify("
                             "      {type: 'updateOrderStatus', msgId: 'm', data: {status: 1}}));"
                             "  });"
                             "</script>paid?</body></html>");
}

void serve(LocalHttpServer &server)
{
    // The page loads /qwebchannel.js from its own server; without that script its QWebChannel
    // constructor would not exist.
    KivTest::serveWebChannelScript(server);
    server.on("GET", QStringLiteral("/pay.html"), [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.body = serverPayPage();
        response.contentType = "text/html";
        return response;
    });
}

// A panel showing the qrc payment page for good 1, its channel up.
struct OpenPage {
    // The good has to be listed before open(), which clicks the buy button of good 1.
    OpenPage() { panel.widget.updateAllBuyShop({ good(1) }); }

    // Stops at the first step that fails. The click comes before the address because an address is
    // taken just for a good that waits for one, as the end of pageMessages() shows.
    bool open(const QString &address = kPayPage)
    {
        if (!panel.show() || !panel.clickBuy(1))
            return false;
        panel.widget.onGetGoodUrlFinish(1, address);
        pay = panel.payWidget();
        if (!pay)
            return false;
        KivWebView *view = panel.payView();
        // Connected before the wait begins, so that the page's ready message is not missed. The
        // handler captures this, so an OpenPage must not be moved once it is open.
        QObject::connect(view, &KivWebView::postMessage, view, [this](const QString &type) {
            if (type == QLatin1String("payPageReady"))
                ready = true;
        });
        return KivTest::waitUntil([this] { return ready; }, 10000);
    }

    // The message is JavaScript source, not a JSON string: "{type: 'x'}" runs as send({type:
    // 'x'}); in the page. The script runs asynchronously, so callers have to wait for its effect.
    void send(const QString &message)
    {
        panel.payView()->webPage()->runJavaScript(QStringLiteral("send(%1);").arg(message));
    }

    // True when the payment panel went away within the time.
    bool waitClosed(int timeoutMs = 8000)
    {
        // A panel that is already gone emits no further destroyed signal, so waiting for one would
        // just use up the timeout.
        if (!pay)
            return true;
        KivTest::waitForSignal(pay.data(), &QObject::destroyed, timeoutMs);
        return pay.isNull();
    }

    BuyPanel panel;
    // Turns null by itself when the panel is deleted, which is how the tests see that it closed.
    QPointer<VuShoppingPayWidget> pay;
    bool ready = false;
};

} // namespace

class TestVuShoppingPayMessages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageMessages_data();
    void pageMessages();
    void otherTypesChangeNothing();
    void untrustedPageCannotClaimPaid();
    void trustedShopOriginFromTheSetting();
    void nextAddressGetsAFreshPanel();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestVuShoppingPayMessages::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), QUrl(), QUrl());
    KivLbServerInfo::setDomainUrlByLbServer(QUrl());
    // An invalid value replaces the allow list, so the origin trusted by one test does not carry
    // over to the next.
    KivSettings::instance()->setSetting(KivWebOriginPolicy::kAllowListSettingKey, QVariant());
    KivSettings::instance()->setUiLang(QStringLiteral("en_US"));
    m_capture = std::make_unique<MessageCapture>();
}

void TestVuShoppingPayMessages::cleanup()
{
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestVuShoppingPayMessages::pageMessages_data()
{
    // Each row closes the payment panel, malformed data included; the paid column tells whether
    // the success tip follows. Just the number 1 in an updateOrderStatus message counts: the text
    // '1', 1.5 and a closeWindow carrying status 1 do not.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("paid");
    QTest::newRow("status 1") << "{type: 'updateOrderStatus', msgId: 'a', data: {status: 1}}" << true;
    QTest::newRow("status 0") << "{type: 'updateOrderStatus', msgId: 'a', data: {status: 0}}" << false;
    QTest::newRow("status as text") << "{type: 'updateOrderStatus', msgId: 'a', data: {status: '1'}}" << false;
    QTest::newRow("status 1.5") << "{type: 'updateOrderStatus', msgId: 'a', data: {status: 1.5}}" << false;
    QTest::newRow("no status") << "{type: 'updateOrderStatus', msgId: 'a', data: {paid: true}}" << false;
    QTest::newRow("data no object") << "{type: 'updateOrderStatus', msgId: 'a', data: 'status:1'}" << false;
    QTest::newRow("no data") << "{type: 'updateOrderStatus', msgId: 'a'}" << false;
    QTest::newRow("closeWindow") << "{type: 'closeWindow', msgId: 'a', data: {status: 1}}" << false;
}

void TestVuShoppingPayMessages::pageMessages()
{
    QFETCH(QString, message);
    QFETCH(bool, paid);
    OpenPage page;
    QVERIFY(page.open());
    page.send(message);
    // The panel goes away inside the delivery of its own page's message.
    QVERIFY(page.waitClosed());
    QVERIFY(!page.panel.payWidget());
    BalloonTipInRoom *tip = page.panel.successTip();
    // A tip that was never created and one that is hidden both compare as not paid.
    QCOMPARE(tip && tip->isVisible(), paid);
    if (paid) {
        QCOMPARE(tip->findChild<QLabel *>()->text(), QStringLiteral("ID_Vu_BuySuccess"));
        QCOMPARE(tip->showTime(), 3000);
        QCOMPARE(tip->height(), 48);
        // The tip is centred sideways with its top edge on the middle line: a tip 200 wide starts
        // 100 left of the centre.
        QCOMPARE(tip->pos(), page.panel.widget.rect().center() - QPoint(tip->width() / 2, 0));
    }
    // The page's good no longer waits: a late answer opens nothing.
    page.panel.widget.onGetGoodUrlFinish(1, kPayPage);
    QVERIFY(!page.panel.payWidget());
}

void TestVuShoppingPayMessages::otherTypesChangeNothing()
{
    OpenPage page;
    QVERIFY(page.open());
    page.send(QStringLiteral("{type: 'orderStatus', msgId: 'b', data: {status: 1}}"));
    page.send(QStringLiteral("{type: 'somethingElse', msgId: 'c', data: {}}"));
    // The unknown type is sent last as a marker. Once it is logged, the orderStatus message before
    // it has been delivered too, and the short spin after it leaves time for a delayed reaction.
    QVERIFY(KivTest::waitUntil(
        [&] { return m_capture->containsPart(QtInfoMsg, QStringLiteral("type: \"somethingElse\"")); }, 8000));
    KivTest::spinEventLoop(200);
    QVERIFY(page.pay);
    QCOMPARE(page.panel.payWidget(), page.pay.data());
    QVERIFY(!page.panel.successTip());
}

void TestVuShoppingPayMessages::untrustedPageCannotClaimPaid()
{
    LocalHttpServer elsewhere;
    QVERIFY(elsewhere.listen());
    serve(elsewhere);
    OpenPage page;
    QVERIFY(page.open());
    KivWebView *view = page.panel.payView();
    const QUrl target = elsewhere.baseUrl().resolved(QUrl(QStringLiteral("/pay.html")));
    // The same view moves from the built-in page to another origin, so this checks that trust is
    // not kept from the page opened first.
    view->webPage()->runJavaScript(QStringLiteral("location.href = '%1';").arg(target.toString()));
    // The title is proof that the foreign script ran and found no channel; without this wait, the
    // missing tip could simply mean a page still loading.
    QVERIFY(KivTest::waitUntil([&] { return view->webPage()->title() == QLatin1String("undefined"); }, 10000));
    KivTest::spinEventLoop(500);
    QVERIFY(page.pay);
    QCOMPARE(page.panel.payWidget(), page.pay.data());
    QVERIFY(!page.panel.successTip());
    QVERIFY(!view->isTrustedPage());
}

void TestVuShoppingPayMessages::trustedShopOriginFromTheSetting()
{
    LocalHttpServer shop;
    QVERIFY(shop.listen());
    serve(shop);
    // Written before the panel gets its address. The setting lists the bare origin, while the
    // address opened below adds a path and a query.
    KivSettings::instance()->setSetting(
        KivWebOriginPolicy::kAllowListSettingKey, QStringList { KivWebOriginPolicy::originOf(shop.baseUrl()) });
    // OpenPage does not fit here: this page sends no payPageReady and reports the payment by
    // itself as soon as it loads.
    BuyPanel panel;
    panel.widget.updateAllBuyShop({ good(1) });
    QVERIFY(panel.show());
    QVERIFY(panel.clickBuy(1));
    panel.widget.onGetGoodUrlFinish(1, shop.baseUrl().resolved(QUrl(QStringLiteral("/pay.html?order=9"))).toString());
    QPointer<VuShoppingPayWidget> pay = panel.payWidget();
    QVERIFY(pay);
    KivTest::waitForSignal(pay.data(), &QObject::destroyed, 10000);
    QVERIFY(pay.isNull());
    QVERIFY(panel.successTip() && panel.successTip()->isVisible());
}

void TestVuShoppingPayMessages::nextAddressGetsAFreshPanel()
{
    OpenPage page;
    QVERIFY(page.open());
    QPointer<VuShoppingPayWidget> first = page.pay;
    page.send(QStringLiteral("{type: 'closeWindow', msgId: 'a', data: {}}"));
    QVERIFY(page.waitClosed());
    // A new click is needed because closing the first page also ended the waiting of good 1.
    QVERIFY(page.panel.clickBuy(1));
    page.panel.widget.onGetGoodUrlFinish(1, kPayPage);
    VuShoppingPayWidget *second = page.panel.payWidget();
    QVERIFY(second);
    QVERIFY(first.isNull());
    QCOMPARE(page.panel.widget.findChildren<VuShoppingPayWidget *>().size(), 1);
}

KIV_WEB_TEST_MAIN(TestVuShoppingPayMessages)
#include "tst_vushoppingpaymessages.moc"
