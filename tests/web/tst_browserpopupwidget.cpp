#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "web/BrowserPopupWebBridge.h"
#include "web/BrowserPopupWidget.h"
#include "web/KivWebView.h"

#include "CoreEngine.h"
#include "WaitingSpinnerWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTcpServer>
#include <QWindow>
#include <QtTest>

class TestBrowserPopupWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void builtAsGiven();
    void failureThenSuccessShowsTheFailedPage();
    void closedPortShowsTheFailedPage();
    void reloadReturnsWithThePageTitle();
    void initUrlWhileFailedShowsThePageLater();
    void initUrlWhileFailedStaysOnFailure();
    void maximiseSwitchesTheButton();
    void captionDoubleClickMaximises();
    void longTitleIsElided();

private:
    static QStackedWidget *stack(BrowserPopupWidget &popup);
    static void report(BrowserPopupWidget &popup, bool ok);
    QString url(const QString &path) const;
    LocalHttpServer m_server;
};

void TestBrowserPopupWidget::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.on("GET", QStringLiteral("/page.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, "<html><head><title>Served page</title></head><body>hello</body></html>",
            LocalHttpServer::Delivery::Whole, "text/html");
    });
    m_server.on("GET", QStringLiteral("/never.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, QByteArray(), LocalHttpServer::Delivery::Never, "text/html");
    });
}

void TestBrowserPopupWidget::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
}

QStackedWidget *TestBrowserPopupWidget::stack(BrowserPopupWidget &popup)
{
    return popup.findChild<QStackedWidget *>();
}

void TestBrowserPopupWidget::report(BrowserPopupWidget &popup, bool ok)
{
    QVERIFY(QMetaObject::invokeMethod(&popup, "onLoadFinished", Q_ARG(bool, ok)));
}

QString TestBrowserPopupWidget::url(const QString &path) const
{
    return m_server.baseUrl().resolved(QUrl(path)).toString();
}

void TestBrowserPopupWidget::builtAsGiven()
{
    BrowserPopupWidget popup;
    QCOMPARE(popup.objectName(), QStringLiteral("MainWindowWindow"));
    QVERIFY(popup.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(popup.size(), QSize(1200, 800));
    QCOMPARE(popup.minimumSize(), QSize(1200, 800));
    QVERIFY(popup.windowHandle());
    auto *view = popup.findChild<KivWebView *>();
    QVERIFY(view);
    QCOMPARE(view->captionHeight(), 100);
    QCOMPARE(view->webPage()->openLinkPolicy(), QCefWebPage::OpenLinkInSystemBrowser);
    QCOMPARE(view->theme(), KivWebView::ThemeNormal);
    QCOMPARE(view->browserType(), QCefWebPage::BrowserTypeOffscreen);
    QVERIFY(popup.findChild<BrowserPopupWebBridge *>());
    QWidget *toolbar = popup.findChild<QWidget *>(QStringLiteral("toolbarWidget"));
    QVERIFY(toolbar);
    QCOMPARE(toolbar->size(), QSize(168, 24));
    popup.show();
    QCOMPARE(toolbar->pos(), QPoint(1200 - 168, 12));
    for (const char *name : { "minButton", "maxButton", "closeButton" }) {
        auto *button = toolbar->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(30, 24));
    }
    QCOMPARE(popup.findChild<QWidget *>(QStringLiteral("titleWidget"))->height(), 48);
    QCOMPARE(stack(popup)->currentIndex(), 0);
    QCOMPARE(
        popup.findChild<QLabel *>(QStringLiteral("loadFaileLabel"))->text(), QStringLiteral("ID_Assistant_LoadFailed"));
}

void TestBrowserPopupWidget::failureThenSuccessShowsTheFailedPage()
{
    BrowserPopupWidget popup;
    popup.initUrl(url(QStringLiteral("/never.html")), QStringLiteral("T"));
    QVERIFY(popup.findChild<WaitingSpinnerWidget *>());
    report(popup, false);
    KivTest::spinEventLoop(200);
    report(popup, true);
    QCOMPARE(stack(popup)->currentIndex(), 0);
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 1; }, 1000));
    QVERIFY(!popup.findChild<QLabel *>(QStringLiteral("loadFailIconLabel"))->parentWidget()->isHidden());
    KivTest::spinEventLoop(50);
    QVERIFY(!popup.findChild<WaitingSpinnerWidget *>());
}

void TestBrowserPopupWidget::closedPortShowsTheFailedPage()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    BrowserPopupWidget popup;
    popup.initUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port), QStringLiteral("Closed"));
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 1; }, 10000));
}

void TestBrowserPopupWidget::reloadReturnsWithThePageTitle()
{
    BrowserPopupWidget popup;
    auto *title = popup.findChild<QLabel *>(QStringLiteral("titleLabel"));
    popup.initUrl(url(QStringLiteral("/page.html")), QString());
    QVERIFY(KivTest::waitUntil([&] { return title->text() == QStringLiteral("Served page"); }, 10000));
    report(popup, false);
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 1; }, 2000));
    popup.setTitle(QString());
    auto *refresh = popup.findChild<QPushButton *>(QStringLiteral("refreshBtn"));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(refresh->parentWidget()->isHidden());
    QVERIFY(popup.findChild<WaitingSpinnerWidget *>());
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 0; }, 10000));
    QCOMPARE(title->text(), QStringLiteral("Served page"));
}

void TestBrowserPopupWidget::initUrlWhileFailedShowsThePageLater()
{
    BrowserPopupWidget popup;
    report(popup, false);
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 1; }, 2000));
    QElapsedTimer clock;
    clock.start();
    popup.initUrl(url(QStringLiteral("/never.html")), QStringLiteral("Again"));
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 0; }, 3000));
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
}

void TestBrowserPopupWidget::initUrlWhileFailedStaysOnFailure()
{
    BrowserPopupWidget popup;
    report(popup, false);
    QVERIFY(KivTest::waitUntil([&] { return stack(popup)->currentIndex() == 1; }, 2000));
    popup.initUrl(url(QStringLiteral("/never.html")), QStringLiteral("Again"));
    KivTest::spinEventLoop(200);
    report(popup, false);
    KivTest::spinEventLoop(1200);
    QCOMPARE(stack(popup)->currentIndex(), 1);
}

void TestBrowserPopupWidget::maximiseSwitchesTheButton()
{
    BrowserPopupWidget popup;
    popup.show();
    auto *max = popup.findChild<QPushButton *>(QStringLiteral("maxButton"));
    QCOMPARE(max->toolTip(), QStringLiteral("ID_max"));
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(popup.isMaximized());
    QCOMPARE(max->toolTip(), QStringLiteral("ID_Restore"));
    QVERIFY(max->styleSheet().contains(QStringLiteral("max2_normal.svg")));
    QVERIFY(!max->styleSheet().contains(QStringLiteral("max1")));
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(!popup.isMaximized());
    QCOMPARE(max->toolTip(), QStringLiteral("ID_max"));
    QVERIFY(max->styleSheet().contains(QStringLiteral("max1_hover.svg")));
    popup.close();
}

// Also under X without a window manager (the x11 run), where nothing but the
// window itself acts on a maximise request.
void TestBrowserPopupWidget::captionDoubleClickMaximises()
{
    QPointer<BrowserPopupWidget> popup = new BrowserPopupWidget;
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
    const QRect normal = popup->geometry();
    auto *max = popup->findChild<QPushButton *>(QStringLiteral("maxButton"));
    QTest::mouseDClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    QVERIFY(KivTest::waitUntil([&] { return popup->isMaximized(); }, 30000));
    QCOMPARE(max->toolTip(), QStringLiteral("ID_Restore"));
    QVERIFY(max->styleSheet().contains(QStringLiteral("max2")));
    const QRect available = popup->windowHandle()->screen()->availableGeometry();
    QVERIFY(KivTest::waitUntil([&] { return popup->geometry() == available; }, 30000));
    QTest::mouseDClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    QVERIFY(KivTest::waitUntil([&] { return !popup->isMaximized(); }, 30000));
    QCOMPARE(max->toolTip(), QStringLiteral("ID_max"));
    QVERIFY(max->styleSheet().contains(QStringLiteral("max1")));
    QVERIFY(KivTest::waitUntil([&] { return popup->geometry() == normal; }, 30000));
    auto *close = popup->findChild<QPushButton *>(QStringLiteral("closeButton"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(KivTest::waitUntil([&] { return popup.isNull(); }, 2000));
}

void TestBrowserPopupWidget::longTitleIsElided()
{
    BrowserPopupWidget popup;
    auto *title = popup.findChild<QLabel *>(QStringLiteral("titleLabel"));
    const QString longTitle = QString(QStringLiteral("Title ")).repeated(400);
    popup.setTitle(longTitle);
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= 1200 - 168 - 40);
    const QString narrow = title->text();
    popup.show();
    popup.resize(1600, 800);
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->text().size() > narrow.size());
    QVERIFY(longTitle.startsWith(title->text().chopped(1)));
}

KIV_WEB_TEST_MAIN(TestBrowserPopupWidget)
#include "tst_browserpopupwidget.moc"
