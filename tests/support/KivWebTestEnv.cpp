#include "KivWebTestEnv.h"

#include "KivTestUtils.h"
#include "QCefWebView.h"

#include <QFile>
#include <QWebEngineProfile>

KivTest::WebTestEnv::WebTestEnv() : m_profile(new QWebEngineProfile)
{
    QCefWebPage::setDefaultProfile(m_profile);
}

KivTest::WebTestEnv::~WebTestEnv()
{
    QCefWebPage::setDefaultProfile(nullptr);
    delete m_profile;
}

QWebEngineProfile *KivTest::WebTestEnv::profile() const
{
    return m_profile;
}

bool KivTest::loadAndWait(QCefWebView *view, const QUrl &url, const QString &html, int timeoutMs)
{
    bool ok = false;
    const QMetaObject::Connection c
        = QObject::connect(view->page(), &QCefWebPage::loadFinished, view, [&ok](bool success) { ok = success; });
    view->load(url, html);
    const bool finished = waitForSignal(view->page(), &QCefWebPage::loadFinished, timeoutMs);
    QObject::disconnect(c);
    return finished && ok;
}

void KivTest::serveWebChannelScript(LocalHttpServer &server)
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    const QByteArray script = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    server.on("GET", QStringLiteral("/qwebchannel.js"), [script](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, script, LocalHttpServer::Delivery::Whole, "application/javascript");
    });
}

QString KivTest::replyEchoPage()
{
    return QStringLiteral("<html><head><script src='qrc:///qtwebchannel/qwebchannel.js'></script><script>"
                          "new QWebChannel(qt.webChannelTransport, function (c) {"
                          "  var w = c.objects.widget;"
                          "  window.widget = w;"
                          "  w.onMessage = function (s) {"
                          "    w.postMessage(JSON.stringify({type: 'seen', data: {text: s}}));"
                          "  };"
                          "  window.send = function (m) { w.postMessage(JSON.stringify(m)); };"
                          "  w.postMessage(JSON.stringify({type: 'ready'}));"
                          "});"
                          "</script></head><body>page</body></html>");
}
