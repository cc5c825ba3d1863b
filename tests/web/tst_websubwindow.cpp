/*
 * Tests WebSubWindow, the registry that finds open windows by URL or id, and the
 * WebSubWindowBridge through which a page controls its window. A window is built from a JSON
 * configuration, shows itself and enters the registry in its constructor, and it deletes itself
 * when closed, which is why many tests hold it in a QPointer and wait for that to become null. The
 * page tests use openLoaded(), which adds the bridge and waits for the page's first message over
 * the web channel. The registry and the server addresses are shared by the process, so init() sets
 * the addresses and cleanup() deletes windows left behind.
 */
#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/KivWebView.h"
#include "web/WebSubWindow.h"
#include "web/WebSubWindowBridge.h"
#include "web/WebSubWindowManger.h"

#include "CoreEngine.h"

#include <QJsonDocument>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// Reports maximizedStateChange to the client and offers the sub-window's object to the test's scripts.
const QByteArray kSubPage = "<html><head><script src='/qwebchannel.js'></script><script>"
                            "var w = null;"
                            "function maximizedStateChange(v) {"
                            "  w.postMessage(JSON.stringify({type: 'maxState', data: {v: v}}));"
                            "}"
                            "new QWebChannel(qt.webChannelTransport, function (c) {"
                            "  w = c.objects.widget;"
                            "  window.sub = c.objects.subWindow;"
                            "  w.postMessage(JSON.stringify({type: 'ready'}));"
                            "});"
                            "</script></head><body>sub</body></html>";

// Text that does not parse gives an empty object, so a typing error in a row would quietly test
// the default configuration.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestWebSubWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void configuration_data();
    void configuration();
    void titleBar_data();
    void titleBar();
    void courseId_data();
    void courseId();
    void outsizedNumbersClamped_data();
    void outsizedNumbersClamped();
    void sizeText_data();
    void sizeText();
    void registrySameUrlTwice();
    void registryLookups();
    void registryBulkCloses();
    void closingByKeyAndShortcut();
    void changeWindowSize_data();
    void changeWindowSize();
    void untrustedPageCannotResize();
    void pageSeesMaximizedState();
    void pageHandsDataBack();
    void fallbackCloseButton();
    void bridgeHooksWithoutSubWindow();

private:
    QString url(const QString &path) const;
    WebSubWindow *openLoaded(const QJsonObject &config, const QString &cbKey = QString());
    LocalHttpServer m_server;
};

void TestWebSubWindow::initTestCase()
{
    QVERIFY(m_server.listen());
    KivTest::serveWebChannelScript(m_server);
    m_server.on("GET", QStringLiteral("/sub.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, kSubPage, LocalHttpServer::Delivery::Whole, "text/html");
    });
    // This address serves the tests that need a window with a URL but no finished page.
    m_server.on("GET", QStringLiteral("/never.html"), [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, QByteArray(), LocalHttpServer::Delivery::Never, "text/html");
    });
}

void TestWebSubWindow::init()
{
    // Only the first address is set. Pages from it may use the bridge, which
    // untrustedPageCannotResize() contrasts with another host.
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
}

void TestWebSubWindow::cleanup()
{
    // A failed check returns from the test at once and leaves its window open. It would stay in
    // the shared registry and could disturb later tests, so it is deleted here.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<WebSubWindow *>(widget))
            delete widget;
    }
}

QString TestWebSubWindow::url(const QString &path) const
{
    return m_server.baseUrl().resolved(QUrl(path)).toString();
}

// Opens a window on the reporting page and returns it once the page has sent a message; the caller
// deletes it. Any url in the given configuration is replaced. If the page stays silent for ten
// seconds this only warns and still returns the window, so the caller's own checks have to fail.
WebSubWindow *TestWebSubWindow::openLoaded(const QJsonObject &config, const QString &cbKey)
{
    QJsonObject full = config;
    full.insert(QStringLiteral("url"), url(QStringLiteral("/sub.html")));
    auto *window = new WebSubWindow(full, cbKey, KivWebView::ThemeNormal);
    // The bridge is added before the event loop runs again, because the page picks subWindow out
    // of the channel's objects when the channel opens. The window is the bridge's parent, so
    // deleting the window deletes it too and findChild() can reach it.
    auto *bridge = new WebSubWindowBridge(window->webView(), window);
    window->addWebBridge(bridge, QStringLiteral("subWindow"));
    QSignalSpy messages(window->webView(), &KivWebView::postMessage);
    if (!KivTest::waitUntil([&messages] { return !messages.isEmpty(); }, 10000))
        qWarning("the sub-window's page did not report");
    return window;
}

void TestWebSubWindow::configuration_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<QRect>("dragArea");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<bool>("acceptDrops");
    QTest::addColumn<int>("linkPolicy");

    // The defaults are a window of 740x600 and a title height of 36. The drag area is 560 wide,
    // which leaves 180 at the right for a width of 740.
    QTest::newRow("empty") << QByteArray("{}") << QSize(740, 600) << 36 << QRect(0, 0, 560, 36) << QSize(0, 0) << false
                           << 3;
    // A title height of 0 counts as not given, so the default 36 stays.
    QTest::newRow("titleHeight 0") << QByteArray("{\"titleHeight\":0}") << QSize(740, 600) << 36 << QRect(0, 0, 560, 36)
                                   << QSize(0, 0) << false << 3;
    QTest::newRow("titleHeight 50") << QByteArray("{\"titleHeight\":50}") << QSize(740, 600) << 50
                                    << QRect(0, 0, 560, 50) << QSize(0, 0) << false << 3;
    // An explicit 0 differs from a missing key: the drag area is 640 wide, 100 less than the
    // window, where the default leaves 180.
    QTest::newRow("titleWidthCuts 0") << QByteArray("{\"titleWidthCuts\":0}") << QSize(740, 600) << 36
                                      << QRect(0, 0, 640, 36) << QSize(0, 0) << false << 3;
    // With both margins given, the drag area starts at 10 and is 740 - 10 - 20 = 710 wide. The cut
    // of 50, which alone gives 690 in the next row, does not narrow it.
    QTest::newRow("titleWidthCuts 50, titleMargins 10,20")
        << QByteArray("{\"titleWidthCuts\":50,\"titleMargins\":\"10,20\"}") << QSize(740, 600) << 36
        << QRect(10, 0, 710, 36) << QSize(0, 0) << false << 3;
    QTest::newRow("titleWidthCuts 50") << QByteArray("{\"titleWidthCuts\":50}") << QSize(740, 600) << 36
                                       << QRect(0, 0, 690, 36) << QSize(0, 0) << false << 3;
    // One number is not a pair of margins, so the whole value is ignored and the default area
    // remains.
    QTest::newRow("titleMargins 10") << QByteArray("{\"titleMargins\":\"10\"}") << QSize(740, 600) << 36
                                     << QRect(0, 0, 560, 36) << QSize(0, 0) << false << 3;
    // The screen bounds the size: the offscreen one is 800 wide.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo() takes the smaller value for width and height separately. On a screen 800 wide
    // the window is 800 wide and its drag area 800 - 180 = 620.
    const QSize wide = QSize(900, 500).boundedTo(screen);
    QTest::newRow("sizes") << QByteArray("{\"size\":\"900*500\",\"minimumSize\":\"300*200\"}") << wide << 36
                           << QRect(0, 0, wide.width() - 180, 36) << QSize(300, 200) << false << 3;
    // Without the star, size falls back to 740x600 and minimumSize to none at all.
    QTest::newRow("size without *") << QByteArray("{\"size\":\"800\",\"minimumSize\":\"300\"}") << QSize(740, 600) << 36
                                    << QRect(0, 0, 560, 36) << QSize(0, 0) << false << 3;
    QTest::newRow("drops and link policy") << QByteArray("{\"isAcceptDrops\":true,\"openLinkPolicy\":1}")
                                           << QSize(740, 600) << 36 << QRect(0, 0, 560, 36) << QSize(0, 0) << true << 1;
}

void TestWebSubWindow::configuration()
{
    QFETCH(QByteArray, config);
    QFETCH(QSize, size);
    QFETCH(int, titleHeight);
    QFETCH(QRect, dragArea);
    QFETCH(QSize, minimumSize);
    QFETCH(bool, acceptDrops);
    QFETCH(int, linkPolicy);
    // The constructor itself writes the log line checked below, so the capture has to start before
    // it.
    MessageCapture capture;
    QPointer<WebSubWindow> window = new WebSubWindow(json(config), QStringLiteral("key"), KivWebView::ThemeNormal);
    QVERIFY(window->isVisible());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), minimumSize);
    QCOMPARE(window->webView()->captionHeight(), titleHeight);
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("titleDragArea"))->geometry(), dragArea);
    QCOMPARE(window->webView()->acceptDrops(), acceptDrops);
    QCOMPARE(int(window->webView()->webPage()->openLinkPolicy()), linkPolicy);
    // No row here has a title-bar object, so the window must have neither the text fields nor the
    // buttons of a title bar.
    QVERIFY(!window->findChild<QTextEdit *>());
    QVERIFY(!window->findChild<QPushButton *>());
    QVERIFY(window->windowHandle());
    // The widget and its QWindow have separate names. The widget's is empty, while the window
    // handle must be called WebSubWindowClassWindow.
    QCOMPARE(window->objectName(), QString());
    QCOMPARE(window->windowHandle()->objectName(), QStringLiteral("WebSubWindowClassWindow"));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("===homework sub widget print:")));
    // A web view can pass the focus to an inner child widget, so either the view or something
    // inside it is accepted.
    QWidget *focus = window->focusWidget();
    QVERIFY(focus == window->webView() || window->webView()->isAncestorOf(focus));
    delete window;
}

void TestWebSubWindow::titleBar_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("buttons"); // visible of min, max, close
    QTest::addColumn<bool>("urlBar");

    // The mere presence of the object, even empty, brings up the title bar with a default title,
    // margins of 22 and 15 and the three buttons.
    QTest::newRow("empty title-bar object") << QByteArray("{\"titleBarInfo\":{}}") << 0 << QStringLiteral("OrVanta")
                                            << 22 << 15 << QStringLiteral("111") << false;
    // When both keys are present, only the first one's title is used.
    QTest::newRow("both keys") << QByteArray("{\"orVantaTitleBar\":{\"title\":\"First\"},"
                                             "\"titleBarInfo\":{\"title\":\"Second\"}}")
                               << 0 << QStringLiteral("First") << 22 << 15 << QStringLiteral("111") << false;
    // For the left margin both spellings are given, and marginLeft with 6 beats margin-left with
    // 5. For the right one the dashed spelling alone is enough and gives 7.
    QTest::newRow("later margin keys win")
        << QByteArray("{\"titleBarInfo\":{\"margin-left\":5,\"marginLeft\":6,\"margin-right\":7,"
                      "\"urlVisible\":true,\"maxBtnVisible\":false}}")
        << 0 << QStringLiteral("OrVanta") << 6 << 7 << QStringLiteral("101") << true;
    // Theme 1 is the classroom one. It hides the minimise button although the configuration asks
    // for it, so with the close button switched off only the middle one is left.
    QTest::newRow("classroom hides minimise")
        << QByteArray("{\"titleBarInfo\":{\"minBtnVisible\":true,\"closeBtnVisible\":false}}") << 1
        << QStringLiteral("OrVanta") << 22 << 15 << QStringLiteral("010") << false;
}

void TestWebSubWindow::titleBar()
{
    QFETCH(QByteArray, config);
    QFETCH(int, theme);
    QFETCH(QString, title);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, buttons);
    QFETCH(bool, urlBar);
    auto *parent = new QWidget;
    auto *window = new WebSubWindow(json(config), QString(), KivWebView::Theme(theme), parent);
    QCOMPARE(window->theme(), KivWebView::Theme(theme));
    auto *close = window->findChild<QPushButton *>(QStringLiteral("btn_close"));
    QVERIFY(close);
    // The bar is reached as the parent of its close button.
    QWidget *bar = close->parentWidget();
    QCOMPARE(bar->height(), 36);
    QCOMPARE(bar->layout()->contentsMargins(), QMargins(left, 0, right, 0));
    const QList<QTextEdit *> edits = window->findChildren<QTextEdit *>();
    QCOMPARE(edits.size(), 2);
    // Both text fields are of the same type, so they are told apart by parent: the title sits
    // directly in the bar and the URL field elsewhere. The order in which findChildren() returns
    // them then does not matter.
    QTextEdit *titleText = edits.at(0)->parentWidget() == bar ? edits.at(0) : edits.at(1);
    QTextEdit *urlText = titleText == edits.at(0) ? edits.at(1) : edits.at(0);
    QCOMPARE(titleText->toPlainText(), title);
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents, so
    // the result does not depend on the window being on screen.
    QCOMPARE(!urlText->isHidden(), urlBar);
    QString visible;
    for (const char *name : { "btn_min", "btn_max", "btn_close" })
        visible += window->findChild<QPushButton *>(QString::fromLatin1(name))->isHidden() ? '0' : '1';
    QCOMPARE(visible, buttons);
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("reloadBtn")));
    // A classroom window is a tool window that keeps the given parent. Any other theme here gives
    // a window without a parent widget, although its life is still tied to the widget passed in.
    if (theme == 1) {
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->parentWidget(), parent);
        QVERIFY(window->findChild<QPushButton *>(QStringLiteral("btn_min"))
                    ->styleSheet()
                    .contains(QStringLiteral("widget_minimize.svg")));
    } else {
        QVERIFY(!window->parentWidget());
        QPointer<WebSubWindow> guard(window);
        // A light window closes with the widget it was opened for.
        delete parent;
        // The window goes away through the event loop and not inside the delete above, so the test
        // waits for the guard. It returns afterwards because window and parent are both gone by
        // then.
        QVERIFY(KivTest::waitUntil([&guard] { return guard.isNull(); }, 2000));
        return;
    }
    // The window is a child of the parent here, so it has to go first. Deleting the parent first
    // would destroy it too, and this line would then delete it a second time.
    delete window;
    delete parent;
}

void TestWebSubWindow::courseId_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("courseId");
    // The name counts only right after ? or &, so xcourseId does not match, and the value has to
    // be a number. Otherwise the id is empty.
    QTest::newRow("after ?") << QStringLiteral("?courseId=42") << QStringLiteral("42");
    QTest::newRow("after &") << QStringLiteral("?a=1&courseId=7&b=2") << QStringLiteral("7");
    QTest::newRow("xcourseId") << QStringLiteral("?xcourseId=42") << QString();
    QTest::newRow("not a number") << QStringLiteral("?courseId=abc") << QString();
}

void TestWebSubWindow::courseId()
{
    QFETCH(QString, query);
    QFETCH(QString, courseId);
    QJsonObject config { { QStringLiteral("url"), url(QStringLiteral("/never.html")) + query } };
    auto *window = new WebSubWindow(config, QString(), KivWebView::ThemeNormal);
    // The id is taken from the configured URL, so it can be read straight after construction,
    // before any page has loaded.
    QCOMPARE(window->webView()->getCourseId(), courseId);
    delete window;
}

void TestWebSubWindow::outsizedNumbersClamped_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("warning");
    // The limits are worked out from the real screen, so the rows hold for any screen size.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QString bounds = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    QTest::newRow("size") << QByteArray("{\"size\":\"100000*100000\"}")
                          << QStringLiteral("size 100000x100000 clamped to ") + bounds;
    // This is the largest 32-bit int. Adding anything to it would overflow, so the clamp has to
    // come before any arithmetic on the number.
    QTest::newRow("largest size") << QByteArray("{\"size\":\"2147483647*2147483647\"}")
                                  << QStringLiteral("size 2147483647x2147483647 clamped to ") + bounds;
    // The lower limit is 1x1, so a negative size still gives a window that exists on screen.
    QTest::newRow("negative size") << QByteArray("{\"size\":\"-5*-7\"}") << QStringLiteral("size -5x-7 clamped to 1x1");
    QTest::newRow("minimum size") << QByteArray("{\"minimumSize\":\"60000*60000\"}")
                                  << QStringLiteral("minimumSize 60000x60000 clamped to ") + bounds;
    // With a visible URL field the title height may take the screen height less 31. On a screen
    // 600 high, 100000 becomes 569.
    QTest::newRow("title height") << QByteArray("{\"titleHeight\":100000,\"orVantaTitleBar\":{\"urlVisible\":true}}")
                                  << QStringLiteral("titleHeight 100000 clamped to %1").arg(screen.height() - 31);
    QTest::newRow("negative title height")
        << QByteArray("{\"titleHeight\":-40}") << QStringLiteral("titleHeight -40 clamped to 1");
    QTest::newRow("title width cut") << QByteArray("{\"titleWidthCuts\":100000}")
                                     << QStringLiteral("titleWidthCuts 100000 clamped to %1").arg(screen.width());
    // Both margins are out of range, but the row looks for the warning about the first only. The
    // geometry checks in the test cover the rest.
    QTest::newRow("title margins") << QByteArray("{\"titleMargins\":\"-5,100000\"}")
                                   << QStringLiteral("titleMargins -5 clamped to 0");
    // Each title-bar margin may take up to a quarter of the screen width, so on a screen 800 wide
    // 100000 becomes 200.
    QTest::newRow("title-bar margins") << QByteArray("{\"titleBarInfo\":{\"marginLeft\":100000,\"marginRight\":-3}}")
                                       << QStringLiteral("marginLeft 100000 clamped to %1").arg(screen.width() / 4);
}

// Each row checks two things: the warning that names the clamped value, and the geometry that
// results. All geometry checks run for every row, since one outsized number can also spoil values
// derived from it, such as the drag area.
void TestWebSubWindow::outsizedNumbersClamped()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, warning);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MessageCapture capture;
    QPointer<WebSubWindow> window = new WebSubWindow(json(config), QStringLiteral("key"), KivWebView::ThemeNormal);
    QVERIFY(window->isVisible());
    // If the text is not found, the failure shows all the captured warnings.
    QVERIFY2(capture.containsPart(QtWarningMsg, QStringLiteral("web sub-window: ") + warning),
        qPrintable(capture.messages(QtWarningMsg).join('\n')));
    QVERIFY(window->width() >= 1 && window->width() <= screen.width());
    QVERIFY(window->height() >= 1 && window->height() <= screen.height());
    QVERIFY(window->minimumWidth() <= screen.width() && window->minimumHeight() <= screen.height());
    const int caption = window->webView()->captionHeight();
    QVERIFY2(caption >= 1 && caption <= screen.height(), qPrintable(QString::number(caption)));
    const QRect dragArea = window->findChild<QWidget *>(QStringLiteral("titleDragArea"))->geometry();
    QVERIFY(dragArea.left() >= 0 && dragArea.left() <= screen.width() && dragArea.width() <= screen.width());
    // Only rows with a title-bar object have a close button, and for the others there is no bar to
    // measure.
    if (auto *close = window->findChild<QPushButton *>(QStringLiteral("btn_close"))) {
        QVERIFY(close->parentWidget()->height() <= screen.height());
        const QMargins margins = close->parentWidget()->layout()->contentsMargins();
        QVERIFY(margins.left() >= 0 && margins.left() <= screen.width());
        QVERIFY(margins.right() >= 0 && margins.right() <= screen.width());
    }
    delete window;
}

void TestWebSubWindow::sizeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("W*H") << QStringLiteral("800*500") << QSize(800, 500);
    QTest::newRow("no *") << QStringLiteral("800") << QSize(740, 600);
    // Parts after the second are ignored.
    QTest::newRow("three parts") << QStringLiteral("1*2*3") << QSize(1, 2);
    // The star is there, so the default does not apply, and each part that is not a number becomes
    // 0. The function itself does not raise this to the 1x1 minimum that a window gets.
    QTest::newRow("not numbers") << QStringLiteral("a*b") << QSize(0, 0);
}

void TestWebSubWindow::sizeText()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QCOMPARE(webSubWindowSize(text), size);
}

// Two windows on one URL share a single registry entry. The newer one takes it over, both for the
// exact URL and for a lookup that ignores the query. Closing the older one removes the entry by
// URL, so afterwards the newer window is still open but can no longer be found.
void TestWebSubWindow::registrySameUrlTwice()
{
    WebSubWindowManger *registry = WebSubWindowManger::instance();
    QCOMPARE(registry, WebSubWindowManger::instance());
    const QString page = url(QStringLiteral("/never.html?same=1"));
    const QJsonObject config { { QStringLiteral("url"), page } };
    QPointer<WebSubWindow> first = new WebSubWindow(config, QString(), KivWebView::ThemeNormal);
    QPointer<WebSubWindow> second = new WebSubWindow(config, QString(), KivWebView::ThemeNormal);
    QCOMPARE(registry->getWebSubWindow(page, false, QString()).data(), second.data());
    // With true as the second argument the query is left out of the comparison, so the plain
    // address finds the window opened with ?same=1.
    QCOMPARE(registry->getWebSubWindow(url(QStringLiteral("/never.html")), true, QString()).data(), second.data());
    first->close();
    QVERIFY(KivTest::waitUntil([&first] { return first.isNull(); }, 2000));
    QVERIFY(second);
    QVERIFY(registry->getWebSubWindow(page, false, QString()).isNull());
    QVERIFY(registry->getWebSubWindow(page, true, QString()).isNull());
    delete second;
}

void TestWebSubWindow::registryLookups()
{
    WebSubWindowManger *registry = WebSubWindowManger::instance();
    QWidget widget;
    // The registry takes any QWidget, so a plain one is enough here. It is entered under both its
    // URL and its id.
    registry->addWebSubWindow(QStringLiteral("http://h/p?a=1"), &widget, QStringLiteral("id-1"));
    QCOMPARE(registry->getWebSubWindow(QStringLiteral("http://h/p?b=2"), true, QString()).data(), &widget);
    QVERIFY(registry->getWebSubWindow(QStringLiteral("http://h/p?b=2"), false, QString()).isNull());
    QCOMPARE(registry->getWebSubWindow(QStringLiteral("http://h/p?a=1"), false, QString()).data(), &widget);
    QCOMPARE(registry->getWebSubWindow(QString(), false, QStringLiteral("id-1")).data(), &widget);
    // A given id is looked up by id alone.
    QVERIFY(registry->getWebSubWindow(QStringLiteral("http://h/p?a=1"), true, QStringLiteral("id-2")).isNull());
    QVERIFY(registry->getWebSubWindow(QStringLiteral("http://unknown/"), false, QString()).isNull());
    // Without an id only the URL entry goes, and the widget can still be found by id. The later
    // call with the id removes that entry as well.
    registry->removeWebSubWindow(QStringLiteral("http://h/p?a=1"), QString());
    QVERIFY(registry->getWebSubWindow(QStringLiteral("http://h/p"), true, QString()).isNull());
    QCOMPARE(registry->getWebSubWindow(QString(), false, QStringLiteral("id-1")).data(), &widget);
    registry->removeWebSubWindow(QStringLiteral("http://h/p?a=1"), QStringLiteral("id-1"));
    QVERIFY(registry->getWebSubWindow(QString(), false, QStringLiteral("id-1")).isNull());
    {
        // This widget is destroyed without being removed first. Both lookups must then return null
        // and not a pointer to a dead widget.
        QWidget gone;
        registry->addWebSubWindow(QStringLiteral("http://gone/"), &gone, QStringLiteral("id-gone"));
    }
    QVERIFY(registry->getWebSubWindow(QString(), false, QStringLiteral("id-gone")).isNull());
    QVERIFY(registry->getWebSubWindow(QStringLiteral("http://gone/"), false, QString()).isNull());
}

// Opens one window of each theme and adds a plain widget by hand. The classroom call must close
// only the classroom window, and the general call then closes all that is left, including the
// plain widget.
void TestWebSubWindow::registryBulkCloses()
{
    WebSubWindowManger *registry = WebSubWindowManger::instance();
    QWidget owner;
    QPointer<WebSubWindow> light
        = new WebSubWindow(QJsonObject { { QStringLiteral("url"), url(QStringLiteral("/never.html?light")) } },
            QString(), KivWebView::ThemeNormal);
    QPointer<WebSubWindow> classroom
        = new WebSubWindow(QJsonObject { { QStringLiteral("url"), url(QStringLiteral("/never.html?room")) } },
            QString(), KivWebView::ThemeClassroom, &owner);
    auto *plain = new QWidget;
    // Closing a QWidget only hides it by default. With this attribute the close also deletes it,
    // so the guard can show it.
    plain->setAttribute(Qt::WA_DeleteOnClose);
    plain->show();
    QPointer<QWidget> plainGuard(plain);
    registry->addWebSubWindow(QStringLiteral("http://plain/"), plain, QString());

    registry->closeAllClassroomWebSubWindow();
    QVERIFY(KivTest::waitUntil([&classroom] { return classroom.isNull(); }, 2000));
    QVERIFY(light && plainGuard);
    QVERIFY(light->isVisible() && plain->isVisible());

    registry->closeAllWindow();
    QVERIFY(KivTest::waitUntil([&] { return light.isNull() && plainGuard.isNull(); }, 2000));
    // A second call, with the windows already gone, must do nothing.
    registry->closeAllWindow();
}

void TestWebSubWindow::closingByKeyAndShortcut()
{
    const QJsonObject config { { QStringLiteral("url"), url(QStringLiteral("/never.html?key")) } };
    QPointer<WebSubWindow> window = new WebSubWindow(config, QStringLiteral("cb-1"), KivWebView::ThemeNormal);
    QCOMPARE(window->cbKey(), QStringLiteral("cb-1"));
    // The request goes out with a key, and a window closes only if that key is its own. Here it is
    // not.
    window->passiveCloseWindow(QStringLiteral("cb-2"));
    // A closing window is deleted through the event loop, so the loop has to run for a moment
    // before survival means anything.
    KivTest::spinEventLoop(50);
    QVERIFY(window && window->isVisible());
    window->passiveCloseWindow(QStringLiteral("cb-1"));
    QVERIFY(KivTest::waitUntil([&window] { return window.isNull(); }, 2000));

    QPointer<WebSubWindow> other = new WebSubWindow(config, QStringLiteral("cb-3"), KivWebView::ThemeNormal);
    auto *shortcut = other->findChild<QShortcut *>();
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_W));
    // Without this, holding the keys down would activate the shortcut again and again.
    QVERIFY(!shortcut->autoRepeat());
    // Emitting the signal tests the way from shortcut to close without needing an active window
    // with keyboard focus.
    emit shortcut->activated();
    QVERIFY(KivTest::waitUntil([&other] { return other.isNull(); }, 2000));
}

void TestWebSubWindow::changeWindowSize_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QSize>("size");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::newRow("W*H") << QStringLiteral("{\"size\":\"300*200\"}") << QSize(300, 200);
    QTest::newRow("800") << QStringLiteral("{\"size\":\"800\"}") << QSize(740, 600).boundedTo(screen);
    // An empty size is still a size without a star and gives the default 740x600. A missing key or
    // a request that is no object leaves the window at its starting 500x400.
    QTest::newRow("empty size") << QStringLiteral("{\"size\":\"\"}") << QSize(740, 600).boundedTo(screen);
    QTest::newRow("empty object") << QStringLiteral("{}") << QSize(500, 400);
    QTest::newRow("no object") << QStringLiteral("[1]") << QSize(500, 400);
    QTest::newRow("beyond the screen") << QStringLiteral("{\"size\":\"100000*100000\"}") << screen;
}

void TestWebSubWindow::changeWindowSize()
{
    QFETCH(QString, request);
    QFETCH(QSize, size);
    // The page has to come from the test server, because the bridge refuses a resize for a page it
    // does not trust. The starting size differs from every size a row asks for, so an ignored
    // request shows.
    WebSubWindow *window = openLoaded(QJsonObject { { QStringLiteral("size"), QStringLiteral("500*400") } });
    auto *bridge = window->findChild<WebSubWindowBridge *>();
    QVERIFY(bridge);
    bridge->changeWindowSize(request);
    QCOMPARE(window->size(), size);
    delete window;
}

// Uses the same server and port but another host name, which is enough for the bridge to refuse
// the page. Resizing, handing data back, maximising and closing must all have no effect, and the
// refused resize is logged with its method name.
void TestWebSubWindow::untrustedPageCannotResize()
{
    QUrl other = m_server.baseUrl();
    other.setHost(QStringLiteral("localhost"));
    const QJsonObject config { { QStringLiteral("url"),
                                   other.resolved(QUrl(QStringLiteral("/never.html"))).toString() },
        { QStringLiteral("size"), QStringLiteral("500*400") } };
    auto *window = new WebSubWindow(config, QStringLiteral("k"), KivWebView::ThemeNormal);
    auto *bridge = new WebSubWindowBridge(window->webView(), window);
    QSignalSpy data(window, &WebSubWindow::signalCbKeyData);
    MessageCapture capture;
    bridge->changeWindowSize(QStringLiteral("{\"size\":\"300*200\"}"));
    bridge->setCbKeyData(QStringLiteral("x"));
    bridge->changeMaximizedState();
    QVERIFY(!bridge->isMaximized());
    QCOMPARE(window->size(), QSize(500, 400));
    QVERIFY(data.isEmpty());
    QVERIFY(!window->isMaximized());
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("refused changeWindowSize for untrusted page")));
    bridge->closeWindow();
    // An accepted close would take effect at the latest while the loop runs, so the window is
    // looked at only afterwards.
    KivTest::spinEventLoop(50);
    QVERIFY(window->isVisible());
    delete window;
}

// Clicks the maximise button twice and checks that the page is told each time, then does the same
// switch through the bridge. The spy starts after openLoaded(), so the page's first ready message
// is not among those counted.
void TestWebSubWindow::pageSeesMaximizedState()
{
    WebSubWindow *window = openLoaded(json("{\"titleBarInfo\":{\"title\":\"Homework\"}}"));
    auto *max = window->findChild<QPushButton *>(QStringLiteral("btn_max"));
    QVERIFY(max);
    QSignalSpy messages(window->webView(), &KivWebView::postMessage);
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(window->isMaximized());
    // The button's maxed property follows the window state with some delay, so it is waited for
    // and not read at once.
    QVERIFY(KivTest::waitUntil([max] { return max->property("maxed").toBool(); }, 2000));
    // The second click comes only after the first report has arrived. This keeps the two messages
    // in order, true before false.
    QVERIFY(KivTest::waitUntil([&messages] { return messages.size() >= 1; }, 5000));
    QTest::mouseClick(max, Qt::LeftButton);
    QVERIFY(!window->isMaximized());
    QVERIFY(KivTest::waitUntil([max] { return !max->property("maxed").toBool(); }, 2000));
    QVERIFY(KivTest::waitUntil([&messages] { return messages.size() >= 2; }, 5000));
    // The first argument is the message type and the third its data as compact JSON text.
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("maxState"));
    QCOMPARE(messages.at(0).at(2).toString(), QStringLiteral("{\"v\":true}"));
    QCOMPARE(messages.at(1).at(2).toString(), QStringLiteral("{\"v\":false}"));

    auto *bridge = window->findChild<WebSubWindowBridge *>();
    bridge->changeMaximizedState();
    QVERIFY(window->isMaximized());
    QVERIFY(bridge->isMaximized());
    bridge->changeMaximizedState();
    QVERIFY(!window->isMaximized());
    delete window;
}

void TestWebSubWindow::pageHandsDataBack()
{
    WebSubWindow *window = openLoaded(json("{\"expand\":{\"lesson\":3}}"), QStringLiteral("cb-page"));
    QSignalSpy data(window, &WebSubWindow::signalCbKeyData);
    // The page closes the window itself further down, which deletes it, so its end can only be
    // watched through a guard.
    QPointer<WebSubWindow> guard(window);
    // The script runs in the page, so the call passes through the web channel and the signal
    // arrives later.
    window->webView()->webPage()->runJavaScript(QStringLiteral("sub.setCbKeyData('handed back');"));
    QVERIFY(KivTest::waitUntil([&data] { return !data.isEmpty(); }, 5000));
    // The signal carries the key given at construction, the page's own text, and the expand object
    // of the configuration as compact JSON. Whoever opened the window can match the answer by the
    // key.
    QCOMPARE(data.constFirst().at(0).toString(), QStringLiteral("cb-page"));
    QCOMPARE(data.constFirst().at(1).toString(), QStringLiteral("handed back"));
    QCOMPARE(data.constFirst().at(2).toString(), QStringLiteral("{\"lesson\":3}"));
    window->webView()->webPage()->runJavaScript(QStringLiteral("sub.closeWindow();"));
    QVERIFY(KivTest::waitUntil([&guard] { return guard.isNull(); }, 5000));

    auto *plain = new WebSubWindow(QJsonObject(), QString(), KivWebView::ThemeNormal);
    QSignalSpy plainData(plain, &WebSubWindow::signalCbKeyData);
    plain->setCbKeyData(QStringLiteral("d"));
    // Without an expand object the third argument is an empty JSON object, so a receiver can
    // always parse it. The direct call emits at once, and no wait is needed.
    QCOMPARE(plainData.constFirst().at(2).toString(), QStringLiteral("{}"));
    delete plain;
}

// A window without a title bar shows a close button of its own when its page has not loaded after
// a while. The button must still be hidden after 2.5 seconds and appear within the next 1.5. A
// window with a title bar has a way to close already, so its button stays hidden for the same
// time.
void TestWebSubWindow::fallbackCloseButton()
{
    const QString page = url(QStringLiteral("/never.html?slow"));
    // The extra &t gives this window a URL of its own, so the two do not share a registry entry.
    auto *titled = new WebSubWindow(QJsonObject { { QStringLiteral("url"), page + QStringLiteral("&t") },
                                        { QStringLiteral("titleBarInfo"), QJsonObject() } },
        QString(), KivWebView::ThemeNormal);
    auto *bare = new WebSubWindow(QJsonObject { { QStringLiteral("url"), page } }, QString(), KivWebView::ThemeNormal);
    QToolButton *bareButton = bare->findChild<QToolButton *>();
    QToolButton *titledButton = titled->findChild<QToolButton *>();
    QVERIFY(bareButton && titledButton);
    KivTest::spinEventLoop(2500);
    QVERIFY(bareButton->isHidden());
    QVERIFY(KivTest::waitUntil([bareButton] { return !bareButton->isHidden(); }, 1500));
    // The button is 30x24 and sits 15 from the top and right edges, so in a window 740 wide its
    // left edge is at 740 - 30 - 15 = 695.
    QCOMPARE(bareButton->geometry(), QRect(740 - 30 - 15, 15, 30, 24));
    QVERIFY(titledButton->isHidden());
    // Emitting the signal by hand stands for a page that finishes loading after all, and the
    // button must go away again.
    bare->webView()->pageLoadFinished();
    QVERIFY(bareButton->isHidden());
    delete bare;
    delete titled;
}

// The bridge also works on a view that is in no sub-window. Closing and handing data back then go
// to functions set from outside, while the calls that need a window do nothing.
void TestWebSubWindow::bridgeHooksWithoutSubWindow()
{
    KivWebView view;
    // The page is loaded from the test server first, so the calls below are not refused because of
    // the page's address.
    QVERIFY(KivTest::loadAndWait(&view, m_server.baseUrl().resolved(QUrl(QStringLiteral("/hooks.html"))),
        QStringLiteral("<html><body>hooks</body></html>")));
    QObject owner;
    auto *bridge = new WebSubWindowBridge(&view, &owner);
    QCOMPARE(bridge->parent(), &owner);
    int closes = 0;
    QStringList handed;
    // No functions are set yet, so these two calls must be harmless. They are not kept for later
    // either: the counts at the end show one close and only the later text.
    bridge->closeWindow();
    bridge->setCbKeyData(QStringLiteral("ignored"));
    bridge->setCloseWindwoFunc([&closes] { ++closes; });
    bridge->setSetCbKeyDataFunc([&handed](const QString &data) { handed << data; });
    bridge->closeWindow();
    bridge->setCbKeyData(QStringLiteral("to opener"));
    // These three have no window to act on, and the last gets an empty list. They must simply
    // return.
    bridge->changeMaximizedState();
    bridge->changeWindowSize(QStringLiteral("{\"size\":\"300*200\"}"));
    bridge->downloadFiles(QStringLiteral("[]"));
    QCOMPARE(closes, 1);
    QCOMPARE(handed, QStringList { QStringLiteral("to opener") });
    QVERIFY(!bridge->isMaximized());
}

KIV_WEB_TEST_MAIN(TestWebSubWindow)
#include "tst_websubwindow.moc"
