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

LocalHttpServer::Response KivTest::content(const QByteArray &body, const QByteArray &contentType)
{
    LocalHttpServer::Response response;
    response.body = body;
    response.contentType = contentType;
    return response;
}

void KivTest::serveWebChannelScript(LocalHttpServer &server)
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    const QByteArray script = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    server.on("GET", QStringLiteral("/qwebchannel.js"),
        [script](const LocalHttpServer::Request &) { return content(script, "application/javascript"); });
}
