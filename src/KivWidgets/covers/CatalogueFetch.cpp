#include "CatalogueFetch_p.h"

#include "KivNetworkAccessManager.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace KivCatalogueFetch {

namespace {

std::atomic<int> g_timeoutMs { kDefaultTimeoutMs };

// Waits for the reply in a local loop; a reply still open at the time-out
// is aborted and so fails.
void waitFor(QEventLoop &loop, QNetworkReply *reply)
{
    if (reply->isFinished())
        return;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer.start(timeoutMs());
    loop.exec();
}

} // namespace

void setTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

int timeoutMs()
{
    return g_timeoutMs;
}

QUrl redirectTarget(const QUrl &request, int status, const QUrl &location)
{
    static const int followed[] = { 301, 302, 303, 305, 307 };
    if (std::find(std::begin(followed), std::end(followed), status) == std::end(followed) || !location.isValid())
        return QUrl();
    const QUrl target = request.resolved(location);
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QUrl();
    if (request.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http"))
        return QUrl();
    return target;
}

QUrl staticUrl(const QString &base, const QString &path)
{
    const QString separator = path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return QUrl(QStringLiteral("%1%2%3").arg(base, separator, path));
}

Result get(const QUrl &url)
{
    // Made first: a worker thread gets its event dispatcher with its first
    // loop, and the access manager starts timers.
    QEventLoop loop;
    KivNetworkAccessManager manager(nullptr);
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    waitFor(loop, reply.get());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read from the header: Qt leaves the redirect attribute unset for some codes (305).
    const QUrl target = redirectTarget(url, status, QUrl::fromEncoded(reply->rawHeader("Location")));
    if (target.isValid()) {
        qInfo().noquote() << QStringLiteral("Redirection: ") + target.toString();
        reply.reset(manager.get(QNetworkRequest(target)));
        waitFor(loop, reply.get());
    }
    Result result;
    result.error = reply->error();
    if (result.error == QNetworkReply::NoError)
        result.body = reply->readAll();
    return result;
}

} // namespace KivCatalogueFetch
