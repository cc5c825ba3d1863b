#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests of network code: handlers by
// method and path answer, every request is recorded with its body and, for
// multipart forms, its parts. One request per connection.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Part {
        QString name;
        QString fileName;
        QByteArray body;
    };
    struct Request {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QList<Part> parts;

        // The url-encoded body as fields.
        QUrlQuery form() const;
        // The multipart fields without files, in the order sent.
        QList<QPair<QString, QString>> textParts() const;
        const Part *part(const QString &name) const;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Answer only after this long.
        int delayMs = 0;
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on a free port of 127.0.0.1.
    bool listen();
    QUrl baseUrl() const;

    void on(const QByteArray &method, const QString &path, Handler handler);
    // Answers with the service's envelope {"error_info": {"errno", "error"}, "data"}.
    void onServiceReply(const QByteArray &method, const QString &path, int errNo, const QJsonValue &data,
        const QString &error = QString(), int delayMs = 0);
    static Response serviceReply(int errNo, const QJsonValue &data, const QString &error = QString());

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const QString &path);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    QHash<QByteArray, Handler> m_handlers;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
};
