#include "LocalHttpServer.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <sys/socket.h>

namespace {

constexpr qint64 kTerabyte = qint64(1) << 40;
constexpr int kEndlessPiece = 64 * 1024;

QByteArray handlerKey(const QByteArray &method, const QString &path)
{
    return method + ' ' + path.toUtf8();
}

QByteArray headerParam(const QByteArray &header, const QByteArray &name)
{
    const QByteArray key = name + "=";
    for (QByteArray piece : header.split(';')) {
        piece = piece.trimmed();
        if (piece.startsWith(key)) {
            QByteArray value = piece.mid(key.size());
            if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QByteArray();
}

QList<LocalHttpServer::Part> parseMultipart(const QByteArray &body, const QByteArray &boundary)
{
    QList<LocalHttpServer::Part> parts;
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // line break after the delimiter
        const int headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            break;
        const int next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            break;
        LocalHttpServer::Part part;
        for (const QByteArray &line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:")) {
                part.name = QString::fromUtf8(headerParam(trimmed, "name"));
                part.fileName = QString::fromUtf8(headerParam(trimmed, "filename"));
            }
        }
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

} // namespace

QUrlQuery LocalHttpServer::Request::form() const
{
    // '+' means a space in a form body.
    QByteArray text = body;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

QList<QPair<QString, QString>> LocalHttpServer::Request::textParts() const
{
    QList<QPair<QString, QString>> fields;
    for (const Part &p : parts) {
        if (p.fileName.isEmpty())
            fields.append({ p.name, QString::fromUtf8(p.body) });
    }
    return fields;
}

const LocalHttpServer::Part *LocalHttpServer::Request::part(const QString &name) const
{
    for (const Part &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LocalHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LocalHttpServer::on(const QByteArray &method, const QString &path, Handler handler)
{
    m_handlers.insert(handlerKey(method, path), std::move(handler));
}

LocalHttpServer::Response LocalHttpServer::serviceReply(int errNo, const QJsonValue &data, const QString &error)
{
    const QJsonObject envelope { { QStringLiteral("error_info"),
                                     QJsonObject {
                                         { QStringLiteral("errno"), errNo }, { QStringLiteral("error"), error } } },
        { QStringLiteral("data"), data } };
    Response response;
    response.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return response;
}

LocalHttpServer::Response LocalHttpServer::reply(
    int status, const QByteArray &body, Delivery delivery, const QByteArray &contentType)
{
    Response response;
    response.status = status;
    response.body = body;
    response.delivery = delivery;
    response.contentType = contentType;
    return response;
}

void LocalHttpServer::onServiceReply(
    const QByteArray &method, const QString &path, int errNo, const QJsonValue &data, const QString &error, int delayMs)
{
    Response response = serviceReply(errNo, data, error);
    response.delayMs = delayMs;
    on(method, path, [response](const Request &) { return response; });
}

QList<LocalHttpServer::Request> LocalHttpServer::requests(const QString &path) const
{
    QList<Request> found;
    for (const Request &r : m_requests) {
        if (r.path == path)
            found.append(r);
    }
    return found;
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            closeRequest(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    const int question = request.target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(question < 0 ? request.target : request.target.left(question));
    if (question >= 0)
        request.query = QUrlQuery(QString::fromUtf8(request.target.mid(question + 1)));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length").toInt();
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();
    const QByteArray contentType = request.headers.value("content-type");
    if (contentType.startsWith("multipart/"))
        request.parts = parseMultipart(request.body, headerParam(contentType, "boundary"));
    m_requests.append(request);
    m_open.insert(socket);
    m_maxOpen = qMax(m_maxOpen, int(m_open.size()));
    emit requestReceived(request.path);
    answer(socket, request);
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    Response response;
    const Handler handler = m_handlers.value(handlerKey(request.method, request.path));
    if (handler) {
        response = handler(request);
    } else {
        response.status = 404;
        response.body = "{}";
    }
    if (response.delivery == Delivery::Never)
        return;
    const bool endless = response.delivery == Delivery::Endless || response.delivery == Delivery::EndlessChunked;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (response.delivery == Delivery::EndlessChunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: " + QByteArray::number(endless ? kTerabyte : response.body.size()) + "\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "Connection: close\r\n\r\n";
    const QPointer<QTcpSocket> guard(socket);
    const auto send = [this, guard, head, response, endless] {
        if (!guard)
            return;
        closeRequest(guard);
        if (response.delivery == Delivery::Whole) {
            guard->write(head + response.body);
            guard->disconnectFromHost();
            return;
        }
        if (response.delivery == Delivery::Trickle) {
            guard->write(head);
            trickle(guard, response.body, response.intervalMs);
            return;
        }
        if (endless) {
            guard->write(head);
            pumpEndless(guard, response.delivery == Delivery::EndlessChunked);
            return;
        }
        guard->write(head + response.body.left(response.body.size() / 2));
        guard->flush();
        if (response.delivery == Delivery::ResetHalfway) {
            // A zero linger time makes the close a reset.
            const linger reset { 1, 0 };
            ::setsockopt(int(guard->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            guard->abort();
        } else {
            guard->disconnectFromHost();
        }
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, this, send);
    else
        send();
}

void LocalHttpServer::trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}

void LocalHttpServer::pumpEndless(QTcpSocket *socket, bool chunked)
{
    static const QByteArray zeros(kEndlessPiece, '\0');
    const QByteArray piece = chunked ? QByteArray::number(zeros.size(), 16) + "\r\n" + zeros + "\r\n" : zeros;
    // Written as the client reads, so the server holds a few pieces at most.
    const auto more = [socket, piece] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * piece.size())
            socket->write(piece);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

void LocalHttpServer::closeRequest(QTcpSocket *socket)
{
    m_open.remove(socket);
}
