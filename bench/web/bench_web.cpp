// A page's round trip through its object "widget" (postMessage, the host's
// answer, the reply script) against a bare QWebChannel echo object published
// on the same page, so both share the engine, the profile and the channel.
// Payloads of 100 B, 10 KB and 100 KB, on an https service page and on a qrc:
// page. The two ways alternate trip by trip; ratios are per round.

#include "BenchPlatform.h"
#include "BenchRounds.h"

#include "web/KivWebView.h"

#include "BrowserControlStartup.h"
#include "CoreEngine.h"
#include "QCefWebPage.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebChannel>

#include <cstdio>

namespace {

constexpr int kRounds = 31;

// Times a batch of round trips inside the page and reports it here.
class Echo : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QString echo(const QString &text) { return text; }
    Q_INVOKABLE void done(double bridgeMs, double echoMs)
    {
        lastBridgeMs = bridgeMs;
        lastEchoMs = echoMs;
        emit finished();
    }

    double lastBridgeMs = 0;
    double lastEchoMs = 0;

signals:
    void finished();
};

const QString kPage
    = QStringLiteral("<html><head><script src='qrc:///qtwebchannel/qwebchannel.js'></script><script>"
                     "var w = null, e = null, pending = null;"
                     "function payload(size) {"
                     "  var unit = 'abcdefghij\\'\\\\\"klmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ<>&';"
                     "  var s = ''; while (s.length < size) s += unit; return s.substring(0, size);"
                     "}"
                     // The trip ends with the reply; the next one waits for the
                     // channel's answer to postMessage too, so that no part of
                     // this trip's traffic falls into the next one's time.
                     "function bridgeTrip(p, i, next) {"
                     "  var t = performance.now(), took = -1, acked = false;"
                     "  function end() { if (took >= 0 && acked) next(took); }"
                     "  pending = function (text) { JSON.parse(text); took = performance.now() - t; end(); };"
                     "  w.postMessage(JSON.stringify({type: 'benchEcho', cbId: 'c' + i, data: {p: p}}),"
                     "    function () { acked = true; end(); });"
                     "}"
                     "function echoTrip(p, i, next) {"
                     "  var t = performance.now();"
                     "  e.echo(JSON.stringify({type: 'benchEcho', cbId: 'c' + i, data: {p: p}}), function (text) {"
                     "    JSON.parse(text); next(performance.now() - t);"
                     "  });"
                     "}"
                     // Every batch starts on a collected heap, so that a collection
                     // the last batch left due does not land in this one.
                     "function run(size, n) {"
                     "  if (typeof gc === 'function') gc();"
                     "  var p = payload(size), tb = 0, te = 0, i = 0;"
                     "  function step() {"
                     "    if (i === n) { e.done(tb, te); return; }"
                     "    var turned = i % 2 === 1;"
                     "    (turned ? echoTrip : bridgeTrip)(p, i, function (a) {"
                     "      (turned ? bridgeTrip : echoTrip)(p, i, function (b) {"
                     "        if (turned) { te += a; tb += b; } else { tb += a; te += b; }"
                     "        ++i; step();"
                     "      });"
                     "    });"
                     "  }"
                     "  step();"
                     "}"
                     "window.widget = { onMessage: function (text) { if (pending) pending(text); } };"
                     "new QWebChannel(qt.webChannelTransport, function (c) {"
                     "  w = c.objects.widget; e = c.objects.echo;"
                     "  w.onMessage = window.widget.onMessage; window.widget = w;"
                     "  e.done(-1, -1);"
                     "});"
                     "</script></head><body>bench</body></html>");

bool waitFor(Echo &echo, int timeoutMs)
{
    QEventLoop loop;
    bool fired = false;
    const QMetaObject::Connection c = QObject::connect(&echo, &Echo::finished, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return fired;
}

void benchPage(const QUrl &pageUrl, const char *label)
{
    KivWebView view;
    view.resize(320, 200);
    Echo echo;
    view.webPage()->webChannel()->registerObject(QStringLiteral("echo"), &echo);
    // The host answers with the page's data, as hosts answer forwarded messages.
    QObject::connect(&view, &KivWebView::postMessage, &view,
        [&view](const QString &type, const QString &, const QString &data, const QString &cbId) {
            view.onMessageForPostMessage(cbId, QJsonDocument::fromJson(data.toUtf8()).object(), type);
        });
    view.load(pageUrl, kPage);
    if (!waitFor(echo, 15000)) {
        std::fprintf(stderr, "%s: the page did not come up\n", label);
        return;
    }
    struct Size {
        int bytes;
        int trips;
        const char *name;
    };
    const Size sizes[] = { { 100, 200, "100 B" }, { 10 * 1024, 100, "10 KB" }, { 100 * 1024, 25, "100 KB" } };
    for (const Size &size : sizes) {
        BenchRounds rounds;
        // One batch times both ways, trip by trip in pairs whose order turns,
        // so a busy neighbour slows both alike; the echo's time is the
        // batch's other half.
        const auto viaBridge = [&view, &echo, size]() -> qint64 {
            view.webPage()->runJavaScript(QStringLiteral("run(%1, %2)").arg(size.bytes).arg(size.trips));
            if (!waitFor(echo, 60000))
                return 0;
            return qint64(echo.lastBridgeMs * 1e6 / size.trips);
        };
        const auto viaEcho = [&echo, size]() -> qint64 { return qint64(echo.lastEchoMs * 1e6 / size.trips); };
        // Warm-up, not counted.
        viaBridge();
        const int b = rounds.add(
            QStringLiteral("%1 %2 widget round trip").arg(QLatin1String(label), QLatin1String(size.name)), viaBridge);
        const int e = rounds.add(
            QStringLiteral("%1 %2 bare echo").arg(QLatin1String(label), QLatin1String(size.name)), viaEcho);
        rounds.run(kRounds);
        rounds.printTimes();
        rounds.printRatio(b, e);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    benchDefaultToOffscreen();
    prepareBrowserControlStartup();
    // For the page's gc() between batches.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.append(" --js-flags=--expose-gc").trimmed());
    QApplication app(argc, argv);
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(QStringLiteral("https://api.bench.test")),
        QUrl(QStringLiteral("https://static.bench.test")), QUrl(QStringLiteral("https://www.bench.test")));
    std::printf("per round trip; %d rounds, interleaved\n", kRounds);
    benchPage(QUrl(QStringLiteral("https://www.bench.test/bench.html")), "https");
    benchPage(QUrl(QStringLiteral("qrc:/bench/web/bench.html")), "qrc");
    return 0;
}

#include "bench_web.moc"
