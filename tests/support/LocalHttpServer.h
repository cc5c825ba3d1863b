#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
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
        // The request target as sent, and its path (percent-decoded; a
        // target "//x" is the path "//x", not a host).
        QByteArray target;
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
    // How the answer goes out.
    enum class Delivery {
        Whole,
        // No answer at all; the connection stays open.
        Never,
        // Headers with the full Content-Length, half the body, then a close.
        CutHalfway,
        // Headers, half the body, then a reset.
        ResetHalfway,
        // Headers with the full Content-Length, then one byte of the body
        // every intervalMs (a second by default).
        Trickle,
        // Headers announcing a terabyte, then zeros for as long as the
        // client reads.
        Endless,
        // The same without a length: chunks of zeros for good.
        EndlessChunked,
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Further headers, such as Location.
        QList<QPair<QByteArray, QByteArray>> headers;
        // Answer only after this long.
        int delayMs = 0;
        // The pause between two bytes of a trickled body.
        int intervalMs = 1000;
        Delivery delivery = Delivery::Whole;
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
    static Response reply(int status, const QByteArray &body, Delivery delivery = Delivery::Whole,
        const QByteArray &contentType = "application/json");

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    // The most requests received and not yet answered at one time.
    int maxOpenRequests() const { return m_maxOpen; }
    int openRequests() const { return m_open.size(); }
    void resetMaxOpenRequests() { m_maxOpen = m_open.size(); }

signals:
    void requestReceived(const QString &path);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void closeRequest(QTcpSocket *socket);
    void trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs);
    void pumpEndless(QTcpSocket *socket, bool chunked);

    QTcpServer m_server;
    QHash<QByteArray, Handler> m_handlers;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QSet<QTcpSocket *> m_open;
    int m_maxOpen = 0;
};
