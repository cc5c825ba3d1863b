/*
 * Runs real pages in a QCefWebView and checks what passes between page and application: the web
 * channel, input, downloads, new windows, console output, painting and cookies. Most tests load a
 * small HTML text under a chosen base address, act on the page through its QCefWebPage, and wait
 * for a signal or a change of title. The title serves as the page's answer, since scripts can set
 * it and the test can read it without a channel. The engine answers asynchronously, so a check
 * that something did not happen is usually preceded by a short spin of the event loop.
 */
#include "CefCookieHelper.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "KivWebTestEnv.h"
#include "QCefWebView.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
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

// Base address for pages given as text. Its scheme matters: the allow list tests admit these pages
// through the entry "qrc:".
const QUrl kLocalBase(QStringLiteral("qrc:/kivtest/page.html"));

// Loads qwebchannel.js ahead of the body script, which can therefore use QWebChannel straight
// away.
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
    // The page calls this slot over the channel; the signal passes the text on to where a
    // QSignalSpy can record it.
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
    void framesOfOtherOriginsGetNoTransport();
    void keyInputReachesThePage();
    void scrollReachesThePage();
    void mousePressesFollowThePagesSetting();
    void consoleOutputOnlyWhenEnabled();
    void newWindowLinksFollowThePolicy_data();
    void newWindowLinksFollowThePolicy();
    void radiusRoundsTheCorners();
    void pageIsPaintedInTheView();
    void cookiesByDomain();
};

// Stands in for the desktop's link handler. QDesktopServices calls the slot by its name, "open",
// with one QUrl, so the name and signature must match the registration.
class UrlSink : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

namespace {

// Waits until the page's title is the expected one.
bool waitForTitle(QCefWebView &view, const QString &title, int timeoutMs = KivTest::kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    // The title may have changed before the wait begins, so it is compared first and again after
    // each slice of at most 200 ms. A missed signal costs one slice rather than the whole timeout.
    while (view.page()->title() != title && timer.elapsed() < timeoutMs)
        KivTest::waitForSignal(view.page(), &QCefWebPage::titleChanged, 200);
    return view.page()->title() == title;
}

} // namespace

void TestQCefWebView::pageReachesPublishedObject()
{
    QCefWebView view;
    PageEcho echo;
    // Registered before the page loads, so the object is already there when the page's QWebChannel
    // asks what is published.
    view.page()->webChannel()->registerObject(QStringLiteral("echo"), &echo);
    QSignalSpy spy(&echo, &PageEcho::echoed);
    // The page sends back the type of the published slot, giving "it's function". The apostrophe
    // also shows that a quote survives the trip from page to slot.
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
    // The signal may come before or after the load is reported. The count is looked at first,
    // because waiting for a signal that has already come would run into the timeout.
    QVERIFY(contexts.count() == 1 || KivTest::waitForSignal(view.page(), &QCefWebPage::renderContextCreated));
    QCOMPARE(contexts.count(), 1);
    // Frames do not count, only the top document.
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<iframe srcdoc='x'></iframe>")));
    QVERIFY(contexts.count() == 2 || KivTest::waitForSignal(view.page(), &QCefWebPage::renderContextCreated));
    // Had the frame counted too, a third signal would follow the second; this gives it time to
    // arrive.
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
    // Focus goes to a text field first and then to a button. The button takes focus but no text,
    // so the report must turn from true to false.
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
    // The signal carries the address of the page, the address of the resource that failed, and a
    // code, which is -1 for this missing qrc image.
    const QList<QVariant> args = spy.constFirst();
    QCOMPARE(args.at(0).toString(), kLocalBase.toString());
    QCOMPARE(args.at(1).toString(), QStringLiteral("qrc:/kivtest/missing.png"));
    QCOMPARE(args.at(2).toInt(), -1);
}

void TestQCefWebView::downloadIsHandedOverAndCancelled()
{
    QTemporaryDir dir;
    // The name has an unusual ending so that the check below shows it arriving unchanged as the
    // suggested file name.
    QFile file(dir.filePath(QStringLiteral("report.2")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    const QUrl url = QUrl::fromLocalFile(file.fileName());

    QCefWebView view;
    // A second view stands by to show that the download is reported by the page that asked for it
    // and not by its neighbour.
    QCefWebView other;
    QSignalSpy spy(view.page(), &QCefWebPage::triggerDownload);
    QSignalSpy otherSpy(other.page(), &QCefWebPage::triggerDownload);
    QWebEngineDownloadItem *seen = nullptr;
    // The page's signal carries text, so the engine's own item is caught here to look at its state
    // afterwards.
    connect(QCefWebPage::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            [&seen](QWebEngineDownloadItem *item) { seen = item; });
    view.page()->enginePage()->download(url);
    QVERIFY(KivTest::waitForSignal(view.page(), &QCefWebPage::triggerDownload));
    QCOMPARE(spy.constFirst().at(0).toString(), url.toString(QUrl::FullyEncoded));
    QCOMPARE(spy.constFirst().at(1).toString(), QStringLiteral("report.2"));
    QVERIFY(seen);
    // The application is handed the address and name, and the engine's own transfer must be
    // cancelled, or the file would be fetched a second time.
    QCOMPARE(seen->state(), QWebEngineDownloadItem::DownloadCancelled);
    QCOMPARE(otherSpy.count(), 0);
}

void TestQCefWebView::channelAllowListDropsTransportOfOtherOrigins_data()
{
    QTest::addColumn<QStringList>("allowList");
    QTest::addColumn<QUrl>("base");
    // What typeof yields in the page: "object" when the transport can be reached, "undefined" when
    // it cannot.
    QTest::addColumn<QString>("expected");

    const QUrl service(QStringLiteral("https://class.example.com/page.html"));
    // An empty list means no restriction, not that everything is refused.
    QTest::newRow("no list") << QStringList() << service << QStringLiteral("object");
    QTest::newRow("listed origin") << QStringList{QStringLiteral("https://class.example.com")} << service
                                   << QStringLiteral("object");
    // The listed origin is a textual prefix of this address, yet the host is another one. A plain
    // startsWith() would let it through.
    QTest::newRow("other origin") << QStringList{QStringLiteral("https://class.example.com")}
                                  << QUrl(QStringLiteral("https://class.example.com.evil.test/page.html"))
                                  << QStringLiteral("undefined");
    // The scheme is part of the origin, so the same host over http does not match an https entry.
    QTest::newRow("same host, http") << QStringList{QStringLiteral("https://class.example.com")}
                                     << QUrl(QStringLiteral("http://class.example.com/page.html"))
                                     << QStringLiteral("undefined");
    // An entry may be a bare scheme, which admits addresses with that scheme.
    QTest::newRow("listed scheme") << QStringList{QStringLiteral("qrc:")} << kLocalBase << QStringLiteral("object");
    QTest::newRow("file in folder") << QStringList{QStringLiteral("file:///srv/pages/")}
                                    << QUrl(QStringLiteral("file:///srv/pages/a/index.html"))
                                    << QStringLiteral("object");
    // The slash at the end of the entry marks a folder: "/srv/pages/" covers
    // "/srv/pages/a/index.html" but not "/srv/pagesx/index.html".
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
    // Set before the load, so that the list is in force when the document's scripts first look for
    // the transport.
    view.page()->setWebChannelAllowList(allowList);
    // The page tells through its title whether it can reach the channel.
    QVERIFY(KivTest::loadAndWait(
        &view, base,
        QStringLiteral("<script>document.title = typeof (window.qt && qt.webChannelTransport);</script>")));
    // The load can be reported before the new title, so one more change is waited for when they
    // differ. The comparison below decides either way.
    if (view.page()->title() != expected)
        KivTest::waitForSignal(view.page(), &QCefWebPage::titleChanged);
    QCOMPARE(view.page()->title(), expected);
}

void TestQCefWebView::framesOfOtherOriginsGetNoTransport()
{
    QCefWebView view;
    view.page()->setWebChannelAllowList({QStringLiteral("qrc:")});
    // The frame tells its parent what it can reach; the parent shows it in its title.
    const QString frame = QStringLiteral(
        "<script>parent.postMessage(typeof (window.qt && qt.webChannelTransport), '*');</script>");
    // The parent sets its message handler ahead of the iframe, so the frame's message cannot come
    // too early. The frame's HTML is percent-encoded because its quotes and angle brackets would
    // otherwise end the src attribute. The data: address gives the frame an origin different from
    // the listed page around it.
    QVERIFY(KivTest::loadAndWait(
        &view, kLocalBase,
        QStringLiteral("<script>window.onmessage = function (e) { document.title = 'frame:' + e.data; };</script>"
                       "<iframe src='data:text/html,%1'></iframe>")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(frame)))));
    QVERIFY(waitForTitle(view, QStringLiteral("frame:undefined")));
}

void TestQCefWebView::keyInputReachesThePage()
{
    QCefWebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase,
                                 QStringLiteral("<input id='e' oninput='document.title = this.value'>"
                                                "<script>document.getElementById('e').focus();</script>")));
    // The script may have focused the field while the page was loading, in which case no further
    // signal comes.
    QVERIFY(view.page()->isValidInput() || KivTest::waitForSignal(view.page(), &QCefWebPage::validInputChanged));
    for (const QChar c : QStringLiteral("ok")) {
        // The key code is counted from Key_O: 'o' gives an offset of 0, and 'k' is four letters
        // earlier, so -4 leads to Key_K.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_O + (c.toLatin1() - 'o'), Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        // The events go straight to the page object's handlers, so this does not depend on which
        // widget has the keyboard focus.
        view.page()->keyPressEvent(&press);
        view.page()->keyReleaseEvent(&release);
    }
    QVERIFY(waitForTitle(view, QStringLiteral("ok")));
}

void TestQCefWebView::scrollReachesThePage()
{
    QCefWebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase,
                                 QStringLiteral("<body style='height: 5000px'>"
                                                "<script>window.onscroll = function () { document.title = 'scrolled'; };"
                                                "</script></body>")));
    KivTest::spinEventLoop(100);
    // The body is 5000 px high in a 200 px view, so there is room to scroll. The page reports that
    // it scrolled, not how far.
    view.page()->onScroll(QPointF(100, 100), 0, -240);
    QVERIFY(waitForTitle(view, QStringLiteral("scrolled")));
}

void TestQCefWebView::mousePressesFollowThePagesSetting()
{
    QCefWebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The box fills the whole view, so the press at (50, 50) lands on it. Each press raises a
    // counter that goes into the title, which numbers the presses the page has seen.
    QVERIFY(KivTest::loadAndWait(
        &view, kLocalBase,
        QStringLiteral("<body style='margin: 0'><div style='width: 300px; height: 200px' "
                       "onmousedown='document.title = \"down\" + (++window.downs)'></div>"
                       "<script>window.downs = 0;</script></body>")));
    KivTest::spinEventLoop(100);
    auto click = [&view] {
        const QPointF at(50, 50);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, view.mapToGlobal(at.toPoint()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // At a release the left button is the one that changed but is no longer held, hence
        // NoButton for the pressed state.
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, view.mapToGlobal(at.toPoint()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        view.page()->mousePressEvent(&press);
        view.page()->mouseReleaseEvent(&release);
    };
    click();
    QVERIFY(waitForTitle(view, QStringLiteral("down1")));
    // Traced through: the first click gives "down1", this second one must not reach the page, and
    // the third gives "down2". With the second let through, the third would make it "down3".
    view.page()->setAllowHandleMousePress(false);
    click();
    view.page()->setAllowHandleMousePress(true);
    click();
    QVERIFY(waitForTitle(view, QStringLiteral("down2")));
    // Had the refused press gone through, a third would follow.
    KivTest::spinEventLoop(200);
    QCOMPARE(view.page()->title(), QStringLiteral("down2"));
}

void TestQCefWebView::consoleOutputOnlyWhenEnabled()
{
    QCefWebView view;
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<p>x</p>")));
    // Capturing starts after the load, so messages from loading the page are not recorded.
    MessageCapture capture;
    // The title is set after the log call in the same script, so once it has changed the log line
    // has run too. Finding no "quiet" then means it was held back, not that it was still to come.
    view.page()->runJavaScript(QStringLiteral("console.log('quiet'); document.title = 'one';"));
    QVERIFY(waitForTitle(view, QStringLiteral("one")));
    view.page()->setJavaScriptOutputEnabled(true);
    view.page()->runJavaScript(QStringLiteral("console.log('loud'); document.title = 'two';"));
    QVERIFY(waitForTitle(view, QStringLiteral("two")));
    // The title and the console message reach the application separately, so the message gets a
    // moment more.
    KivTest::spinEventLoop(50);
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("quiet")));
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("loud")));
    // The page's own reports never show up as console output.
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("kiv:")));
}

void TestQCefWebView::newWindowLinksFollowThePolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("target");
    // How many links the desktop handler must receive; loadedHere tells whether the target must
    // end up in the view itself.
    QTest::addColumn<int>("opened");
    QTest::addColumn<bool>("loadedHere");
    QTest::newRow("in self") << int(QCefWebPage::OpenLinkInSelf) << QStringLiteral("qrc:/kivtest/other.html") << 0
                             << true;
    QTest::newRow("system browser") << int(QCefWebPage::OpenLinkInSystemBrowser)
                                    << QStringLiteral("https://www.example.com/") << 1 << false;
    // Under the system browser policy web links are passed on, but a file address from a page is
    // dropped: nothing opens and the view stays where it is.
    QTest::newRow("system browser, local file") << int(QCefWebPage::OpenLinkInSystemBrowser)
                                                << QStringLiteral("file:///etc/passwd") << 0 << false;
    QTest::newRow("ignored") << int(QCefWebPage::OpenLinkIgnore) << QStringLiteral("https://www.example.com/") << 0
                             << false;
}

void TestQCefWebView::newWindowLinksFollowThePolicy()
{
    QFETCH(int, policy);
    QFETCH(QString, target);
    QFETCH(int, opened);
    QFETCH(bool, loadedHere);

    UrlSink sink;
    const QStringList schemes{QStringLiteral("https"), QStringLiteral("file")};
    // Both schemes go to the sink, so the test starts no real browser, and a file link that got
    // through would be counted instead of opened.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &sink, "open");
    QCefWebView view;
    view.page()->setOpenLinkPolicy(QCefWebPage::OpenLinkPolicy(policy));
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<p>x</p>")));
    QSignalSpy urls(view.page(), &QCefWebPage::urlChanged);
    // The title is set after window.open(), so "asked" shows that the request has been made. When
    // the target loads in this view that title can be replaced at once, so it is not waited for in
    // that case.
    view.page()->runJavaScript(QStringLiteral("window.open('%1'); document.title = 'asked';").arg(target));
    if (!loadedHere)
        QVERIFY(waitForTitle(view, QStringLiteral("asked")));
    // The page's own window takes the link's contents over: the address
    // passes through empty before the page has loaded, which shows in its title.
    KivTest::waitUntil([&] {
        // For rows that expect no opening and no load this holds at once, so there the spin below
        // is what gives an unwanted opening its chance.
        return sink.opened.size() >= opened
            && (!loadedHere || (view.url() == QUrl(target) && view.page()->title() == QLatin1String("other")));
    });
    // Time for a second opening, had the policy let one through.
    KivTest::spinEventLoop(100);
    QCOMPARE(sink.opened.size(), opened);
    if (opened)
        QCOMPARE(sink.opened.constFirst(), QUrl(target));
    if (loadedHere)
        QCOMPARE(view.url(), QUrl(target));
    else
        QVERIFY(view.url() != QUrl(target));
    // URL handlers are process-wide, while the sink is a local of this function.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestQCefWebView::radiusRoundsTheCorners()
{
    QCefWebView view;
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.page()->setRadius(24, 24);
    QVERIFY(!view.mask().isEmpty());
    // The corner pixel lies outside the rounded shape and the middle of the view inside it.
    QVERIFY(!view.mask().contains(QPoint(0, 0)));
    QVERIFY(view.mask().contains(QPoint(100, 50)));
    // The point (290, 50) lies beyond the old width of 200, so it is in the mask only if the mask
    // was made anew for the new size.
    view.resize(300, 100);
    QVERIFY(view.mask().contains(QPoint(290, 50)));
    view.page()->setRadius(0, 0);
    // For a widget an empty mask means no clipping, so a radius of zero gives back the full
    // rectangle.
    QVERIFY(view.mask().isEmpty());
}

void TestQCefWebView::pageIsPaintedInTheView()
{
    QCefWebView view;
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<body style='background: #ff0000'></body>")));
    QColor centre;
    // The page's first frame may reach the view after the load is reported, so the view is grabbed
    // again until its middle is red.
    KivTest::waitUntil([&] {
        centre = view.grab().toImage().pixelColor(100, 50);
        return centre == QColor(Qt::red);
    });
    QCOMPARE(centre, QColor(Qt::red));
}

void TestQCefWebView::cookiesByDomain()
{
    // The store works while the profile has a page.
    QCefWebView view;
    QVERIFY(KivTest::loadAndWait(&view, kLocalBase, QStringLiteral("<p>x</p>")));
    bool answered = false;
    bool has = true;
    QList<CefCookieInfo> cookies;
    // Turns the asynchronous query into a blocking one: the callback stores the result in the
    // locals above, and the loop keeps events running until it has. answered is cleared first, so
    // an earlier reply is not taken for this one.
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
    // Taken before any cookie is set, so that the later hit must come from the cookies added here.
    ask(QStringLiteral("example.com"));
    QVERIFY(!has);

    QWebEngineCookieStore *store = QCefWebPage::defaultProfile()->cookieStore();
    QSignalSpy added(store, &QWebEngineCookieStore::cookieAdded);
    QNetworkCookie cookie("sid", "v");
    // The cookie belongs to a subdomain, with a leading dot. Asking for "example.com" has to find
    // it, and the domain is reported with the dot kept.
    cookie.setDomain(QStringLiteral(".class.example.com"));
    cookie.setPath(QStringLiteral("/"));
    store->setCookie(cookie);
    // This one belongs to another domain: it must stay out of the answer for example.com and
    // survive the deletion below.
    QNetworkCookie foreign("other", "v");
    foreign.setDomain(QStringLiteral("example.org"));
    foreign.setPath(QStringLiteral("/x"));
    store->setCookie(foreign);
    // The store takes cookies asynchronously, and one wait may cover one or both signals, so the
    // count decides when to stop.
    while (added.count() < 2 && KivTest::waitForSignal(store, &QWebEngineCookieStore::cookieAdded)) {
    }
    QCOMPARE(added.count(), 2);

    ask(QStringLiteral("example.com"));
    QVERIFY(has);
    QCOMPARE(cookies.size(), 1);
    QCOMPARE(cookies.constFirst().name, QStringLiteral("sid"));
    QCOMPARE(cookies.constFirst().domain, QStringLiteral(".class.example.com"));
    QCOMPARE(cookies.constFirst().path, QStringLiteral("/"));

    bool deleted = false;
    QVERIFY(CefCookieHelper::deleteCookiesByDomain(QStringLiteral("class.example.com"), [&] { deleted = true; }));
    // The deletion is only started by the call; its callback must have run by the time the store's
    // removal signal has been waited for.
    QVERIFY(!deleted);
    QVERIFY(KivTest::waitForSignal(store, &QWebEngineCookieStore::cookieRemoved));
    QVERIFY(deleted);
    ask(QStringLiteral("example.com"));
    QVERIFY(!has);
    // Shows that the deletion kept to its domain.
    ask(QStringLiteral("example.org"));
    QVERIFY(has);
}

KIV_WEB_TEST_MAIN(TestQCefWebView)
#include "tst_qcefwebview.moc"
