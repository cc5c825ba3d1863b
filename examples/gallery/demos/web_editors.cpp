/*
 * Shows two web views with small built-in pages in place of the server's. Each page opens a
 * QWebChannel, finds the client object temBrixApp on it and talks to the view through that: the
 * editor page offers functions to set and read its text, the document page asks two questions and
 * prints the answers. Both report when they have finished loading. As the pages start talking as
 * soon as they run, each demo gives its view all settings before calling load().
 */
#include "GalleryRegistry.h"

#include "web/DocumentWebview.h"
#include "web/TextWebView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A stand-in for the editor page of the client's server: a text area as the
// editor, the language list, and the notices the view waits for.
const QString kEditorPage = QStringLiteral(
    "<html><head><style>"
    "body { font-family: sans-serif; background: #1e1e2e; color: #cdd6f4; margin: 12px; }"
    "textarea { width: 100%; height: 190px; background: #11111b; color: #a6e3a1; border: 1px solid #45475a;"
    "  font-family: monospace; font-size: 14px; }"
    "</style><script src='qrc:///qtwebchannel/qwebchannel.js'></script></head><body>"
    "<div id='lang'>Language: Text</div><textarea id='ed'></textarea>"
    "<script>"
    "window.tembrixCodeLangs = JSON.stringify([{label: 'C++', value: 'text/x-c++src', suffix: 'cpp'},"
    "  {label: 'Python', value: 'text/x-python', suffix: 'py'}]);"
    "new QWebChannel(qt.webChannelTransport, function (c) {"
    "  var app = c.objects.temBrixApp;"
    "  window.temBrixApp = app;"
    "  var area = document.getElementById('ed');"
    "  window.__kivEditor = { setValue: function (v) { area.value = v; } };"
    "  app.getContent = function () { return area.value; };"
    "  app.nativeSetEditorLang.connect(function (s) {"
    "    document.getElementById('lang').textContent = 'File suffix: ' + s; });"
    "  app.loadFinish();"
    "});"
    "</script></body></html>");

// A stand-in for an online document: it asks the view where it is shown.
const QString kDocumentPage = QStringLiteral(
    "<html><head><style>"
    "body { font-family: serif; background: #fdfcf7; color: #222; margin: 24px; }"
    "h2 { font-family: sans-serif; } .meta { color: #777; font-family: sans-serif; font-size: 13px; }"
    "</style><script src='qrc:///qtwebchannel/qwebchannel.js'></script></head><body>"
    "<h2>Lesson notes</h2><p class='meta' id='meta'>Asking the client...</p>"
    "<p>Photosynthesis turns light, water and carbon dioxide into sugar and oxygen.</p>"
    "<script>"
    "new QWebChannel(qt.webChannelTransport, function (c) {"
    "  var t = c.objects.temBrixApp;"
    "  t.onlineDocGetIsRoom(function (room) { t.onlineDocGetOpenWay(function (way) {"
    "    document.getElementById('meta').textContent = 'In a classroom: ' + (room === '1' ? 'yes' : 'no')"
    "      + ', opened as ' + way;"
    "    t.updateTotalPage(1);"
    "    t.onlineDocLoadFinish();"
    "  }); });"
    "});"
    "</script></body></html>");

// Makes the window both demos use: a caption on top and room for the view, which the caller adds
// through frame->layout(). The Qt::Window flag makes it a window of its own although the stage
// stays its parent and owner.
QWidget *framed(QWidget *stage, const QString &title, const QString &caption)
{
    auto *frame = new QWidget(stage, Qt::Window);
    frame->setWindowTitle(title);
    frame->setFixedSize(560, 320);
    auto *layout = new QVBoxLayout(frame);
    // Without margins the web view reaches the edges of the window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, frame));
    return frame;
}

} // namespace

KIV_GALLERY_DEMO("web", "TextWebView", [](QWidget *stage) -> QWidget * {
    QWidget *frame = framed(stage, QStringLiteral("TextWebView"),
        QStringLiteral("TextWebView: the code editor page with a text given before it loaded"));
    auto *view = new TextWebView(frame);
    // The page has a handler for the suffix and prints it in its language line, so a suffix that
    // arrives can be seen there.
    view->setFileSuffix(QStringLiteral("cpp"));
    // The text has to wait until the page reports loadFinish(), which it does only after defining
    // setValue(). The sample holds line breaks, both kinds of quotes and two backslashes in a row,
    // the characters that break when a text is put into a script without escaping. It should
    // appear in the editor unchanged.
    view->setInitText(QStringLiteral("#include <cstdio>\n\nint main()\n{\n    std::puts(\"it's \\\\ fine\");\n}\n"));
    frame->layout()->addWidget(view);
    view->load(QUrl(QStringLiteral("qrc:/gallery/web/editor.html")), kEditorPage);
    return frame;
});

KIV_GALLERY_DEMO("web", "DocumentWebview", [](QWidget *stage) -> QWidget * {
    QWidget *frame = framed(stage, QStringLiteral("DocumentWebview"),
        QStringLiteral("DocumentWebview: an online document asking where it is shown"));
    auto *view = new DocumentWebview(frame);
    // The page asks for this value and the open way one after the other, the second question
    // inside the answer to the first. It compares the room answer with the string '1', so any
    // other form of true would be printed as no.
    view->setIsRoom(true);
    view->setOpenWay(2);
    frame->layout()->addWidget(view);
    // The page fills in its grey line and reports one page and the end of loading only when both
    // answers are in; until then it reads that it is asking the client.
    view->load(QUrl(QStringLiteral("qrc:/gallery/web/document.html")), kDocumentPage);
    return frame;
});
