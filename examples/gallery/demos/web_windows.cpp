#include "GalleryRegistry.h"

#include "web/BrowserPopupWidget.h"
#include "web/KivWebDialogBase.h"
#include "web/KivWebWidgetBase.h"
#include "web/TemBrixXCloudChooseWidget.h"
#include "web/WebSubWindow.h"
#include "web/WebSubWindowBridge.h"

#include "CoreEngine.h"
#include "KivLbServerInfo.h"
#include "KivNetworkRequestUtil.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

namespace {

// The service's side of these demos, in the gallery's own process: a page
// that tells the client it has loaded, the channel script it needs, and the
// QR-code login answers (a code, then "waiting" for ever).
class DemoServer : public QTcpServer
{
public:
    static DemoServer *instance()
    {
        static DemoServer *server = [] {
            auto *s = new DemoServer;
            s->listen(QHostAddress::LocalHost);
            const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(s->serverPort()));
            KivEngine::CoreEngine::instance()->setServerAddresses(base, QUrl(), QUrl());
            KivLbServerInfo::setDomainUrlByLbServer(QUrl(QStringLiteral("https://classroom.example.com")));
            return s;
        }();
        return server;
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

private:
    DemoServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1).split('?').value(0);
        QByteArray type = "application/json";
        QByteArray body;
        if (path == "/qwebchannel.js") {
            QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
            body = script.open(QIODevice::ReadOnly) ? script.readAll() : QByteArray();
            type = "application/javascript";
        } else if (path == KivNetworkRequestUtil::kLoginQRCodePath.toUtf8()) {
            body = envelope(QJsonObject { { QStringLiteral("url"),
                QStringLiteral("https://classroom.example.com/login/scan?loginQRCodeUUID=demo-code") } });
        } else if (path == KivNetworkRequestUtil::kQRCodeStatusPath.toUtf8()) {
            body = envelope(QJsonObject { { QStringLiteral("state"), 0 } });
        } else {
            type = "text/html";
            body = "<html><head><title>Homework</title><script src='/qwebchannel.js'></script><style>"
                   "body { font-family: sans-serif; background: #f4f6fa; color: #1f2a44; margin: 24px; }"
                   "</style></head><body><h3>Homework for Monday</h3><p>Read chapter 4 and answer the"
                   " questions.</p><script>new QWebChannel(qt.webChannelTransport, function (c) {"
                   "  for (var name in c.objects) if (c.objects[name].pageLoadFinished) "
                   "c.objects[name].pageLoadFinished();"
                   "});</script></body></html>";
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type
            + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    static QByteArray envelope(const QJsonObject &data)
    {
        const QJsonObject reply { { QStringLiteral("error_info"),
                                      QJsonObject {
                                          { QStringLiteral("errno"), 1 }, { QStringLiteral("error"), QString() } } },
            { QStringLiteral("data"), data } };
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    }
};

class DemoWebDialog : public KivWebDialogBase
{
protected:
    // The host's own title bar: the page's title and a close button.
    QWidget *createTitleBar() override
    {
        // The bar starts in the shadow above the window's white body.
        const QMargins &shadow = SHADOW_MARGINS;
        auto *bar = new QWidget(this);
        bar->setFixedHeight(shadow.top() + 40);
        auto *layout = new QHBoxLayout(bar);
        layout->setContentsMargins(shadow.left() + 16, shadow.top(), shadow.right() + 8, 0);
        auto *title = new QLabel(QStringLiteral("Homework for Monday"), bar);
        title->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f2a44;"));
        auto *close = new QToolButton(bar);
        close->setObjectName(QStringLiteral("galleryDialogClose"));
        close->setAutoRaise(true);
        close->setIcon(QIcon(QStringLiteral(":/gallery/images/close.svg")));
        close->setToolTip(QStringLiteral("Close"));
        connect(close, &QToolButton::clicked, this, &QWidget::close);
        layout->addWidget(title, 1);
        layout->addWidget(close);
        return bar;
    }
    KivWebWidgetBase *createWebWidget() override
    {
        KivWebWidgetBase *widget = KivWebWindowBase::createWebWidget();
        widget->setCloseButtonEnable(true);
        widget->init(DemoServer::instance()->url(QStringLiteral("/dialog.html")), QStringLiteral("demoDialog"));
        connect(widget, &KivWebWidgetBase::sigClose, this, &QWidget::close);
        return widget;
    }
};

} // namespace

KIV_GALLERY_DEMO("web", "BrowserPopupWidget", [](QWidget *) -> QWidget * {
    auto *popup = new BrowserPopupWidget;
    popup->initUrl(DemoServer::instance()->url(QStringLiteral("/help.html")), QStringLiteral("Help centre"));
    return popup;
});

KIV_GALLERY_DEMO("web", "BrowserPopupWidget (closed port)", [](QWidget *) -> QWidget * {
    auto *popup = new BrowserPopupWidget;
    // Nothing listens on the discard port: the load-failed page shows.
    popup->initUrl(QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("Unreachable page"));
    return popup;
});

KIV_GALLERY_DEMO("web", "KivWebDialogBase", [](QWidget *) -> QWidget * {
    auto *dialog = new DemoWebDialog;
    dialog->init();
    dialog->setWebWidgetSize(480, 300);
    return dialog;
});

KIV_GALLERY_DEMO("web", "TemBrixXCloudChooseWidget", [](QWidget *stage) -> QWidget * {
    DemoServer::instance();
    return new TemBrixXCloudChooseWidget(stage);
});

KIV_GALLERY_DEMO("web", "WebSubWindow", [](QWidget *stage) -> QWidget * {
    const QByteArray config = "{\"size\":\"760*480\",\"expand\":{\"homeworkId\":12},"
                              "\"titleBarInfo\":{\"title\":\"Homework for Monday\",\"urlVisible\":true}}";
    QJsonObject object = QJsonDocument::fromJson(config).object();
    object.insert(QStringLiteral("url"), DemoServer::instance()->url(QStringLiteral("/homework.html?courseId=42")));
    auto *window = new WebSubWindow(object, QStringLiteral("demo-key"), KivWebView::ThemeNormal, stage);
    window->addWebBridge(new WebSubWindowBridge(window->webView(), window), QStringLiteral("subWindow"));
    return window;
});
