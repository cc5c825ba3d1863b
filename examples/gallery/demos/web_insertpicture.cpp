#include "GalleryRegistry.h"

#include "web/KivWebView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVBoxLayout>

namespace {

// Takes one PUT at a time, as a storage service takes a presigned upload,
// and shows the picture it received.
class UploadReceiver : public QTcpServer
{
public:
    UploadReceiver(QLabel *preview, QObject *parent) : QTcpServer(parent), m_preview(preview)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        int length = 0;
        for (const QByteArray &line : buffer.left(headerEnd).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        if (buffer.size() < headerEnd + 4 + length)
            return;
        QPixmap picture;
        if (m_preview && picture.loadFromData(buffer.mid(headerEnd + 4, length), "PNG"))
            m_preview->setPixmap(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_buffers.remove(socket);
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
        socket->disconnectFromHost();
    }

    QPointer<QLabel> m_preview;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// A page that asks the client for a screenshot and names where to upload it.
QString insertPage(quint16 port)
{
    return QStringLiteral(
        "<html><head><style>"
        "body { font-family: sans-serif; background: #22324a; color: #eef2f8; margin: 16px; }"
        "button { font-size: 14px; padding: 6px 12px; border: 0; border-radius: 6px; background: #36b37e; color: "
        "white; }"
        "pre { background: #131c2b; padding: 8px; border-radius: 6px; white-space: pre-wrap; }"
        "</style><script src='qrc:///qtwebchannel/qwebchannel.js'></script></head><body>"
        "<h3>Insert a screenshot</h3><button id='shot'>Take a screenshot</button><pre id='reply'>No picture yet</pre>"
        "<script>"
        "new QWebChannel(qt.webChannelTransport, function (c) {"
        "  var w = c.objects.widget;"
        "  window.widget = w;"
        "  w.onMessage = function (text) { document.getElementById('reply').textContent = text; };"
        "  var n = 0;"
        "  function shoot() {"
        "    n += 1;"
        "    w.postMessage(JSON.stringify({type: 'basicCapacity_insertPicture',"
        "      data: {id: n, type: 0, uploadUrl: 'http://127.0.0.1:%1/upload/shot' + n + '.png'}}));"
        "  }"
        "  document.getElementById('shot').onclick = shoot;"
        "  shoot();"
        "});"
        "</script></body></html>")
        .arg(port);
}

} // namespace

KIV_GALLERY_DEMO("web", "KivWebView insertPicture", [](QWidget *stage) -> QWidget * {
    auto *frame = new QWidget(stage, Qt::Window);
    frame->setWindowTitle(QStringLiteral("KivWebView: insert a picture"));
    frame->setFixedSize(720, 360);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 8, 0);
    auto *view = new KivWebView(frame);
    view->setTheme(KivWebView::ThemeNormal);
    layout->addWidget(view, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Uploaded picture:"), frame));
    auto *preview = new QLabel(frame);
    preview->setFixedSize(240, 150);
    preview->setStyleSheet(QStringLiteral("background: #dde3ea;"));
    side->addWidget(preview);
    side->addStretch(1);
    layout->addLayout(side);
    auto *receiver = new UploadReceiver(preview, frame);
    receiver->listen(QHostAddress::LocalHost);
    view->load(QUrl(QStringLiteral("qrc:/gallery/web/insertpicture.html")), insertPage(receiver->serverPort()));
    return frame;
});
