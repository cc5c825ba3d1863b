#include "HostileHttpServer.h"

#include <QBuffer>
#include <QImage>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTest>

void HostileHttpServer::serveHostile(const QString &path, Kind kind, const QByteArray &method)
{
    on(method, path, [kind](const Request &request) { return hostile(kind, request); });
}

LocalHttpServer::Response HostileHttpServer::hostile(Kind kind, const Request &request)
{
    const auto redirect = [](const QByteArray &location) {
        Response response = reply(302, QByteArray());
        response.headers.append({ "Location", location });
        return response;
    };
    switch (kind) {
    case Kind::Never:
        return reply(200, "{}", Delivery::Never);
    case Kind::Trickle:
        return reply(200, QByteArray(4096, ' '), Delivery::Trickle);
    case Kind::Endless:
        return reply(200, QByteArray(), Delivery::Endless);
    case Kind::EndlessChunked:
        return reply(200, QByteArray(), Delivery::EndlessChunked);
    case Kind::RedirectLoop:
        return redirect(request.target);
    case Kind::FileScheme:
        return redirect("file:///etc/passwd");
    case Kind::FtpScheme:
        return redirect("ftp://127.0.0.1/catalogue.json");
    case Kind::DataScheme:
        return redirect("data:application/json,{}");
    case Kind::PictureBomb:
        return reply(200, pictureBomb(), Delivery::Whole, "image/png");
    }
    return reply(500, QByteArray());
}

QByteArray HostileHttpServer::pictureBomb()
{
    static const QByteArray bytes = [] {
        QImage image(kBombSide, kBombSide, QImage::Format_Mono);
        image.fill(0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        return png;
    }();
    return bytes;
}

int HostileHttpServer::expectedError(Kind kind)
{
    switch (kind) {
    case Kind::Never:
    case Kind::Trickle:
        return QNetworkReply::TimeoutError;
    case Kind::Endless:
    case Kind::EndlessChunked:
        return QNetworkReply::UnknownContentError;
    case Kind::RedirectLoop:
        return QNetworkReply::TooManyRedirectsError;
    case Kind::FileScheme:
    case Kind::FtpScheme:
    case Kind::DataScheme:
        return QNetworkReply::ProtocolUnknownError;
    case Kind::PictureBomb:
        return 0;
    }
    return -1;
}

bool HostileHttpServer::endsByTime(Kind kind)
{
    return expectedError(kind) == QNetworkReply::TimeoutError;
}

void HostileHttpServer::addRows(const QList<Kind> &kinds)
{
    QTest::addColumn<Kind>("hostile");
    const QMetaEnum names = QMetaEnum::fromType<Kind>();
    for (const Kind kind : kinds)
        QTest::newRow(names.valueToKey(int(kind))) << kind;
}

QList<HostileHttpServer::Kind> HostileHttpServer::networkKinds()
{
    return { Kind::Never, Kind::Trickle, Kind::Endless, Kind::EndlessChunked, Kind::RedirectLoop, Kind::FileScheme,
        Kind::FtpScheme, Kind::DataScheme };
}

QList<HostileHttpServer::Kind> HostileHttpServer::answerKinds()
{
    return { Kind::Never, Kind::Trickle, Kind::Endless, Kind::EndlessChunked };
}
