#include "ShopTestSupport.h"

#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "MessageCapture.h"
#include "frames/panels/QMoveHandler.h"

#include "KivSettings.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtMath>
#include <QtTest>

#include <memory>

using namespace ShopTest;

namespace {

const uint kBig = 3000000000u;

int fl(double length, double scale)
{
    return qFloor(length * scale);
}

QString payUrl(const QString &order)
{
    return kPayPage + QStringLiteral("?order=") + order;
}

// The address the panel loads for payUrl(order), in an English interface.
QUrl loadedUrl(const QString &order)
{
    return QUrl(payUrl(order) + QStringLiteral("&lang=en"));
}

// What the host does between the click and its answer.
enum Step {
    FlaggedGood,
    AnswerForAnotherGood,
    AnswerForUnlistedGood,
    IdZeroNothingPending,
    SecondAnswerWhilePageOpen,
    AnswerAfterCloseWidget,
    AnswerWhileHidden,
    RefreshWithPendingGood,
    RefreshWithoutPendingGood,
    ClearKeepsPage,
    RemovePendingGood,
    RemoveAnotherGood,
    SecondClickReplacesPending,
    IdAbove2To31,
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestVuShoppingBuyWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameAndStart_data();
    void frameAndStart();
    void buying_data();
    void buying();
    void payPanelGeometry_data();
    void payPanelGeometry();
    void addressCarriesTheLanguage_data();
    void addressCarriesTheLanguage();
    void languageOfALocale_data();
    void languageOfALocale();
    void hidingAndClosing();
    void endLineFollowsTheListHeight();
    void moveScope();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestVuShoppingBuyWidget::init()
{
    KivSettings::instance()->setUiLang(QStringLiteral("en_US"));
    m_capture = std::make_unique<MessageCapture>();
}

void TestVuShoppingBuyWidget::cleanup()
{
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestVuShoppingBuyWidget::frameAndStart_data()
{
    QTest::addColumn<bool>("movable");
    QTest::addColumn<int>("type");
    QTest::newRow("movable") << true << int(Qt::Tool);
    QTest::newRow("fixed") << false << int(Qt::Popup);
}

void TestVuShoppingBuyWidget::frameAndStart()
{
    QFETCH(bool, movable);
    QFETCH(int, type);
    VuShoppingBuyWidget widget(1.5, movable);
    QCOMPARE(int(widget.windowType()), type);
    QVERIFY(widget.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(widget.windowFlags() & Qt::NoDropShadowWindowHint);
    QVERIFY(widget.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(widget.size(), QSize(fl(423, 1.5), fl(708, 1.5)));
    QCOMPARE(bool(widget.findChild<QMoveHandler *>()), movable);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("ID_Vu_Tembrix"));
    QCOMPARE(widget.findChild<QScrollArea *>(QStringLiteral("buyScroll"))->height(), fl(602, 1.5));
    QVERIFY(!widget.IsHaveBuyShop());
    widget.updateAllBuyShop({ good(1) });
    QVERIFY(widget.IsHaveBuyShop());
    // No add-goods offer for students.
    widget.clearBuyShop();
    QCoreApplication::processEvents();
    QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("noticeButton"))->isHidden());
}

void TestVuShoppingBuyWidget::buying_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("buySignals");
    QTest::addColumn<QString>("pageOrder"); // empty: no page
    QTest::addColumn<bool>("pendingAfter");

    QTest::newRow("flagged good") << FlaggedGood << 0 << QString() << false;
    QTest::newRow("answer for another good") << AnswerForAnotherGood << 1 << QString() << true;
    QTest::newRow("answer for an unlisted good") << AnswerForUnlistedGood << 1 << QString() << true;
    QTest::newRow("id 0, nothing pending") << IdZeroNothingPending << 0 << QString() << false;
    QTest::newRow("second answer while the page is open") << SecondAnswerWhilePageOpen << 1 << "A" << true;
    QTest::newRow("answer after closeWidget") << AnswerAfterCloseWidget << 1 << QString() << false;
    QTest::newRow("answer while hidden") << AnswerWhileHidden << 1 << QString() << false;
    QTest::newRow("refresh with the pending good") << RefreshWithPendingGood << 1 << "A" << true;
    QTest::newRow("refresh without the pending good") << RefreshWithoutPendingGood << 1 << QString() << false;
    QTest::newRow("clearBuyShop") << ClearKeepsPage << 1 << "A" << true;
    QTest::newRow("remove the pending good") << RemovePendingGood << 1 << QString() << false;
    QTest::newRow("remove another good") << RemoveAnotherGood << 1 << "A" << true;
    QTest::newRow("second click replaces the pending good") << SecondClickReplacesPending << 2 << "B" << true;
    QTest::newRow("id above 2^31") << IdAbove2To31 << 1 << QString() << false;
}

void TestVuShoppingBuyWidget::buying()
{
    QFETCH(Step, step);
    QFETCH(int, buySignals);
    QFETCH(QString, pageOrder);
    QFETCH(bool, pendingAfter);

    BuyPanel panel;
    panel.widget.updateAllBuyShop({ good(0), good(1), good(2, true), good(3), good(kBig) });
    QVERIFY(panel.show());
    QSignalSpy buys(&panel.widget, &VuShoppingBuyWidget::signalBuyGood);
    // The good whose answer, given at the end, tells whether a click still waits.
    uint probe = 1;

    switch (step) {
    case FlaggedGood:
        QVERIFY(panel.clickBuy(2));
        probe = 2;
        break;
    case AnswerForAnotherGood:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(3, payUrl(QStringLiteral("X")));
        QVERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("pending: \"1\" id: 3")));
        break;
    case AnswerForUnlistedGood:
        QVERIFY(panel.clickBuy(1));
        panel.widget.updateAllBuyShop({ good(3) });
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("X")));
        QVERIFY(!panel.payWidget());
        QVERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("not listed, id: 1")));
        panel.widget.updateBuyShop(good(1));
        break;
    case IdZeroNothingPending:
        // Good 0 is listed, but nobody asked for it.
        panel.widget.onGetGoodUrlFinish(0, payUrl(QStringLiteral("X")));
        probe = 0;
        break;
    case SecondAnswerWhilePageOpen:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        QVERIFY(waitForUrl(panel.payView(), loadedUrl(QStringLiteral("A"))));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("B")));
        QVERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("payment page open, dropped id: 1")));
        KivTest::spinEventLoop(300);
        break;
    case AnswerAfterCloseWidget:
        QVERIFY(panel.clickBuy(1));
        panel.widget.closeWidget();
        QVERIFY(!panel.widget.isVisible());
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("X")));
        QVERIFY(panel.show());
        break;
    case AnswerWhileHidden:
        QVERIFY(panel.clickBuy(1));
        panel.widget.hide();
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("X")));
        QVERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("panel hidden, dropped id: 1")));
        QVERIFY(panel.show());
        break;
    case RefreshWithPendingGood:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        panel.widget.updateAllBuyShop({ good(1), good(3) });
        break;
    case RefreshWithoutPendingGood:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        QVERIFY(panel.payWidget());
        panel.widget.updateAllBuyShop({ good(3) });
        panel.widget.updateBuyShop(good(1));
        break;
    case ClearKeepsPage:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        panel.widget.clearBuyShop();
        QVERIFY(!panel.widget.IsHaveBuyShop());
        panel.widget.updateAllBuyShop({ good(1) });
        break;
    case RemovePendingGood:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        QVERIFY(panel.payWidget());
        panel.widget.removeBuyShop(1);
        panel.widget.updateBuyShop(good(1));
        break;
    case RemoveAnotherGood:
        QVERIFY(panel.clickBuy(1));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        panel.widget.removeBuyShop(3);
        break;
    case SecondClickReplacesPending:
        QVERIFY(panel.clickBuy(1));
        QVERIFY(panel.clickBuy(3));
        panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
        QVERIFY(!panel.payWidget());
        panel.widget.onGetGoodUrlFinish(3, payUrl(QStringLiteral("B")));
        probe = 3;
        break;
    case IdAbove2To31:
        QVERIFY(panel.clickBuy(kBig));
        panel.widget.onGetGoodUrlFinish(kBig, payUrl(QStringLiteral("A")));
        QVERIFY(waitForUrl(panel.payView(), loadedUrl(QStringLiteral("A"))));
        panel.widget.removeBuyShop(static_cast<int>(kBig));
        probe = kBig;
        break;
    }

    QCOMPARE(buys.count(), buySignals);
    if (pageOrder.isEmpty()) {
        QVERIFY(!panel.payWidget());
    } else {
        QVERIFY(panel.payWidget());
        QVERIFY(waitForUrl(panel.payView(), loadedUrl(pageOrder)));
        QCOMPARE(panel.widget.findChildren<VuShoppingPayWidget *>().size(), 1);
        // An answer while the page is open leaves the page as it is.
        panel.widget.onGetGoodUrlFinish(probe, payUrl(QStringLiteral("P")));
        KivTest::spinEventLoop(200);
        QCOMPARE(panel.payView()->url(), loadedUrl(pageOrder));
        return;
    }
    // Old payment panels are gone once control is back in the event loop.
    QVERIFY(KivTest::waitUntil([&] { return panel.widget.findChildren<VuShoppingPayWidget *>().isEmpty(); }, 3000));
    panel.widget.onGetGoodUrlFinish(probe, payUrl(QStringLiteral("P")));
    QCOMPARE(bool(panel.payWidget()), pendingAfter);
    if (pendingAfter)
        QVERIFY(waitForUrl(panel.payView(), loadedUrl(QStringLiteral("P"))));
}

void TestVuShoppingBuyWidget::payPanelGeometry_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("resized");
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("1.5") << 1.5 << false;
    QTest::newRow("1 after updateSize") << 1.0 << true;
    QTest::newRow("1.5 after updateSize") << 1.5 << true;
}

void TestVuShoppingBuyWidget::payPanelGeometry()
{
    QFETCH(double, scale);
    QFETCH(bool, resized);
    BuyPanel panel(scale);
    panel.widget.updateAllBuyShop({ good(1) });
    if (resized) {
        panel.widget.updateSize(500, 700);
        QCOMPARE(panel.widget.size(), QSize(fl(548, scale), fl(748, scale)));
        QCOMPARE(panel.widget.findChild<QScrollArea *>(QStringLiteral("buyScroll"))->height(), fl(642, scale));
    }
    QVERIFY(panel.show());
    QVERIFY(panel.clickBuy(1));
    panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
    VuShoppingPayWidget *pay = panel.payWidget();
    QVERIFY(pay);
    QCOMPARE(pay->geometry(), QRect(fl(24, scale), fl(24, scale), fl(375, scale), fl(660, scale)));
    QVERIFY(pay->isVisible());
    QVERIFY(!pay->isWindow());
    // The view sits under a 40 x s strip.
    KivWebView *view = panel.payView();
    QCOMPARE(view->geometry(), QRect(0, fl(40, scale), fl(375, scale), fl(660, scale) - fl(40, scale)));
}

void TestVuShoppingBuyWidget::addressCarriesTheLanguage_data()
{
    QTest::addColumn<QString>("uiLang");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("zh_CN") << "zh_CN" << kPayPage << kPayPage + "?lang=zh-CN";
    QTest::newRow("zh_TW") << "zh_TW" << kPayPage << kPayPage + "?lang=en";
    QTest::newRow("en_US") << "en_US" << kPayPage << kPayPage + "?lang=en";
    QTest::newRow("other items kept") << "zh_CN" << kPayPage + "?order=42&amount=9.90&note=a%26b"
                                      << kPayPage + "?order=42&amount=9.90&note=a%26b&lang=zh-CN";
}

void TestVuShoppingBuyWidget::addressCarriesTheLanguage()
{
    QFETCH(QString, uiLang);
    QFETCH(QString, address);
    QFETCH(QString, loaded);
    KivSettings::instance()->setUiLang(uiLang);
    BuyPanel panel;
    panel.widget.updateAllBuyShop({ good(1) });
    QVERIFY(panel.show());
    QVERIFY(panel.clickBuy(1));
    panel.widget.onGetGoodUrlFinish(1, address);
    QVERIFY(panel.payView());
    QVERIFY2(waitForUrl(panel.payView(), QUrl(loaded)), qPrintable(panel.payView()->url().toString()));
    const QUrlQuery query(panel.payView()->url());
    QCOMPARE(query.allQueryItemValues(QStringLiteral("lang")).size(), 1);
}

void TestVuShoppingBuyWidget::languageOfALocale_data()
{
    QTest::addColumn<QString>("bcp47");
    QTest::addColumn<QString>("lang");
    QTest::newRow("zh") << "zh"
                        << "zh-CN";
    QTest::newRow("zh-CN") << "zh-CN"
                           << "zh-CN";
    QTest::newRow("zh-TW") << "zh-TW"
                           << "en";
    QTest::newRow("en") << "en"
                        << "en";
    QTest::newRow("empty") << ""
                           << "en";
}

void TestVuShoppingBuyWidget::languageOfALocale()
{
    QFETCH(QString, bcp47);
    QFETCH(QString, lang);
    QCOMPARE(vuPayPageLanguage(bcp47), lang);
}

void TestVuShoppingBuyWidget::hidingAndClosing()
{
    BuyPanel panel;
    panel.widget.updateAllBuyShop({ good(1) });
    QVERIFY(panel.show());
    QSignalSpy hideAsked(&panel.widget, &VuShoppingBuyWidget::signalHide);
    QSignalSpy hidden(&panel.widget, &VuShoppingBuyWidget::signalWidgetHadHide);
    QTest::mouseClick(panel.widget.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QCOMPARE(hideAsked.count(), 1);
    QCOMPARE(hidden.count(), 0);
    QVERIFY(panel.widget.isVisible());

    QVERIFY(panel.clickBuy(1));
    panel.widget.onGetGoodUrlFinish(1, payUrl(QStringLiteral("A")));
    QVERIFY(panel.payWidget());
    panel.widget.closeWidget();
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!panel.widget.isVisible());
    QVERIFY(KivTest::waitUntil([&] { return panel.widget.findChildren<VuShoppingPayWidget *>().isEmpty(); }, 3000));

    QVERIFY(panel.show());
    panel.widget.hide();
    QCOMPARE(hidden.count(), 2);
}

void TestVuShoppingBuyWidget::endLineFollowsTheListHeight()
{
    BuyPanel panel;
    auto *line = panel.widget.findChild<QScrollArea *>(QStringLiteral("buyScroll"))
                     ->findChild<QLabel *>(QStringLiteral("endLabel"));
    QVERIFY(line);
    QList<VuItemInfo> five;
    for (uint i = 1; i <= 5; ++i)
        five.append(good(i));
    panel.widget.updateAllBuyShop(five);
    QVERIFY(line->isHidden());
    panel.widget.updateBuyShop(good(6));
    QVERIFY(!line->isHidden());
    // A taller area holds them all again.
    panel.widget.updateSize(375, 800);
    QVERIFY(line->isHidden());
}

void TestVuShoppingBuyWidget::moveScope()
{
    VuShoppingBuyWidget widget(2.0, true);
    auto *handler = widget.findChild<QMoveHandler *>();
    QCOMPARE(handler->moveScope(), widget.screen()->geometry().adjusted(50, 0, 50, 0));
    widget.updateMoveRect(QRect(0, 0, 1000, 700));
    QCOMPARE(handler->moveScope(), QRect(-24, -24, 1048, 748));
    VuShoppingBuyWidget fixed(1.0, false);
    fixed.updateMoveRect(QRect(0, 0, 1000, 700));
}

KIV_WEB_TEST_MAIN(TestVuShoppingBuyWidget)
#include "tst_vushoppingbuywidget.moc"
