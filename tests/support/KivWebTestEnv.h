#pragma once

#include "KivTestUtils.h"
#include "LocalHttpServer.h"

#include <QApplication>
#include <QString>
#include <QUrl>
#include <QtTest>

class QCefWebView;
class QWebEngineProfile;

namespace KivTest {

// An off-the-record profile that every page of the test uses; it goes before
// the application does.
class WebTestEnv
{
public:
    WebTestEnv();
    ~WebTestEnv();
    WebTestEnv(const WebTestEnv &) = delete;
    WebTestEnv &operator=(const WebTestEnv &) = delete;

    QWebEngineProfile *profile() const;

private:
    QWebEngineProfile *m_profile;
};

// Loads the page (html shown with url as its base when not empty) and waits
// on a real event loop for the load to finish; true when it loaded.
bool loadAndWait(QCefWebView *view, const QUrl &url, const QString &html = QString(), int timeoutMs = kWaitMs);

// A page on "widget" that hands every reply of the client back to it as
// {"type": "seen", "data": {"text": reply}}, says {"type": "ready"} once
// connected and offers send(message) to scripts the test runs.
QString replyEchoPage();

// Serves Qt's qwebchannel.js at /qwebchannel.js, for pages the loopback server serves.
void serveWebChannelScript(LocalHttpServer &server);

} // namespace KivTest

// QTEST_MAIN for tests that run pages: QtWebEngine's start-up settings come
// before the application.
#define KIV_WEB_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        prepareBrowserControlStartup();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        KivTest::WebTestEnv env;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        int result = 0;                                                                                                \
        {                                                                                                              \
            TestObject test;                                                                                           \
            result = QTest::qExec(&test, argc, argv);                                                                  \
        }                                                                                                              \
        return result;                                                                                                 \
    }

#include "BrowserControlStartup.h"
