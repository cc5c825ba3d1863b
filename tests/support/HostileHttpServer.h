#pragma once

#include "LocalHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A local server that can also answer the way a hostile one does: never, a
// byte a second, an endless body with or without a length, a redirect loop,
// a redirect to another scheme, a small picture declaring a huge one.
class HostileHttpServer : public LocalHttpServer
{
    Q_OBJECT

public:
    enum class Kind {
        Never,
        Trickle,
        Endless,
        EndlessChunked,
        RedirectLoop,
        FileScheme,
        FtpScheme,
        DataScheme,
        PictureBomb
    };
    Q_ENUM(Kind)

    // Side of the picture bomb: far more than any download may be.
    static constexpr int kBombSide = 5000;

    using LocalHttpServer::LocalHttpServer;

    // Requests of the path (GETs unless told) are answered the hostile way.
    void serveHostile(const QString &path, Kind kind, const QByteArray &method = "GET");
    static Response hostile(Kind kind, const Request &request);
    // A valid PNG of a few KB that decodes to kBombSide x kBombSide.
    static QByteArray pictureBomb();
    // The failure a bounded client reports (QNetworkReply::NetworkError) when
    // its time bound is shorter than the idle bound; 0 for the picture bomb,
    // which arrives whole.
    static int expectedError(Kind kind);

    // Whether a bounded client ends the answer by its time bound; the other
    // kinds end at once or by the size bound, whatever the time bound.
    static bool endsByTime(Kind kind);

    // Rows of a _data() table, one per kind, in the column "hostile".
    static void addRows(const QList<Kind> &kinds);
    static QList<Kind> networkKinds();
    // The kinds that concern the answer alone: no answer, trickled, endless.
    static QList<Kind> answerKinds();
};
