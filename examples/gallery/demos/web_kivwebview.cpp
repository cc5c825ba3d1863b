#include "GalleryRegistry.h"

#include "web/KivWebView.h"

#include "KivMicrophone.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A local page that asks the client for its time, its microphones and a
// signature through "widget" and shows the replies.
const QString kDemoPage = QStringLiteral(
    "<html><head><style>"
    "body { font-family: sans-serif; background: #1f2a44; color: #f2f4f8; margin: 24px; }"
    "button { font-size: 15px; padding: 6px 14px; border-radius: 6px; border: 0; background: #3d7eff; color: white; }"
    "pre { background: #11182b; padding: 10px; border-radius: 6px; white-space: pre-wrap; }"
    "</style><script src='qrc:///qtwebchannel/qwebchannel.js'></script></head><body>"
    "<h3>Page calling the client</h3>"
    "<button id='ask'>Ask the client for its time</button>"
    "<p id='time'>Waiting for the client...</p><p id='mics'></p><p id='sign'></p><pre id='raw'></pre>"
    "<script>"
    "new QWebChannel(qt.webChannelTransport, function (c) {"
    "  var w = c.objects.widget;"
    "  window.widget = w;"
    "  w.onMessage = function (text) {"
    "    var reply = JSON.parse(text);"
    "    document.getElementById('raw').textContent = text;"
    "    if (reply.type === 'basicCapacity_getCurrentTime')"
    "      document.getElementById('time').textContent = 'The client says: ' + new Date(reply.data.timestamp);"
    "    if (reply.type === 'basicCapacity_getMicrophoneList')"
    "      document.getElementById('mics').textContent = 'Microphones: '"
    "        + reply.data.map(function (m) { return m.name; }).join(', ');"
    "  };"
    "  w.postMessage(JSON.stringify({type: 'basicCapacity_getMicrophoneList'}));"
    "  w.generateSignKey(JSON.stringify({course: '42', page: 1}), function (answer) {"
    "    var a = JSON.parse(answer);"
    "    document.getElementById('sign').textContent = 'Signature at ' + a.timeStamp + ': ' + a.signKey;"
    "  });"
    "  function ask() { w.postMessage(JSON.stringify({type: 'basicCapacity_getCurrentTime', cbId: '1'})); }"
    "  document.getElementById('ask').onclick = ask;"
    "  ask();"
    "});"
    "</script></body></html>");

} // namespace

KIV_GALLERY_DEMO("web", "KivWebView", [](QWidget *stage) -> QWidget * {
    // A window of its own: a fixed-size window gets its size hints before it is created.
    auto *frame = new QWidget(stage, Qt::Window);
    frame->setWindowTitle(QStringLiteral("KivWebView"));
    frame->setFixedSize(640, 420);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("KivWebView: a local page talking to its bridge \"widget\""), frame));
    KivMicrophoneSource::instance()->setDevices({ { QStringLiteral("{mic-1}"), QStringLiteral("Desk microphone") },
        { QStringLiteral("{mic-2}"), QStringLiteral("Headset") } });
    auto *view = new KivWebView(frame);
    view->setTheme(KivWebView::ThemeNormal);
    layout->addWidget(view, 1);
    view->load(QUrl(QStringLiteral("qrc:/gallery/web/demo.html")), kDemoPage);
    return frame;
});
