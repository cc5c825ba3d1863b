#include "GalleryRegistry.h"

#include "web/KivWebView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A local page that reads the client's information from "widget" and asks it
// for a confirmation box, a short message and a download.
const QString kDemoPage = QStringLiteral(
    "<html><head><style>"
    "body { font-family: sans-serif; background: #f4f6fa; color: #1f2a44; margin: 20px; }"
    "button { font-size: 14px; padding: 6px 12px; margin-right: 8px; border-radius: 6px; border: 0;"
    "  background: #009265; color: white; }"
    "pre { background: #ffffff; border: 1px solid #d6dbe6; padding: 10px; border-radius: 6px;"
    "  white-space: pre-wrap; font-size: 12px; }"
    "</style><script src='qrc:///qtwebchannel/qwebchannel.js'></script></head><body>"
    "<h3>The page object \"widget\"</h3>"
    "<button id='confirm'>Confirm</button><button id='message'>Message</button>"
    "<button id='download'>Download</button>"
    "<p id='answer'>Answers appear here.</p><pre id='info'>Asking the client...</pre>"
    "<script>"
    "window.kivClientAPI = { callback: function (key, data) {"
    "  document.getElementById('answer').textContent = key + ': ' + JSON.stringify(data);"
    "} };"
    "new QWebChannel(qt.webChannelTransport, function (c) {"
    "  var w = c.objects.widget;"
    "  w.clientInfo(function (text) {"
    "    var info = JSON.parse(text);"
    "    document.getElementById('info').textContent = 'version ' + info.version + ', language ' + info.language"
    "      + ', device ' + info.deviceType + ', web version ' + info.webVersion + '\\n' + text;"
    "  });"
    "  document.getElementById('confirm').onclick = function () {"
    "    w.pageConfirm(JSON.stringify({title: 'Leave the page?', content: 'Your answers are kept.',"
    "      doneLabel: 'Leave', cancelLabel: 'Stay'}), 'leave');"
    "  };"
    "  document.getElementById('message').onclick = function () {"
    "    w.pageMessage(JSON.stringify({content: 'Saved', duration: 2000}));"
    "  };"
    "  document.getElementById('download').onclick = function () {"
    "    w.download('https://static.example.com/files/get?id=7&n=Report.pdf', '');"
    "  };"
    "});"
    "</script></body></html>");

} // namespace

KIV_GALLERY_DEMO("web", "GlobalWebBridge", [](QWidget *stage) -> QWidget * {
    auto *frame = new QWidget(stage, Qt::Window);
    frame->setWindowTitle(QStringLiteral("GlobalWebBridge"));
    frame->setFixedSize(640, 420);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new QLabel(QStringLiteral("The page object \"widget\": information, dialogs, messages, downloads"), frame));
    auto *view = new KivWebView(frame);
    view->setTheme(KivWebView::ThemeNormal);
    layout->addWidget(view, 1);
    view->load(QUrl(QStringLiteral("qrc:/gallery/web/pageobject.html")), kDemoPage);
    return frame;
});
