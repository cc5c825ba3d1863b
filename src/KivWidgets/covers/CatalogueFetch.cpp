#include "CatalogueFetch_p.h"

#include "KivNetworkAccessManager.h"
#include "KivNetworkResult.h"
#include "KivRedirect.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <atomic>
#include <memory>

namespace KivCatalogueFetch {

namespace {

// Only one redirect of a catalogue or picture request is followed.
constexpr int kMaxRedirects = 1;

std::atomic<int> g_timeoutMs { kDefaultTimeoutMs };

void waitFor(QEventLoop &loop, QNetworkReply *reply)
{
    if (reply->isFinished())
        return;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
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

QUrl staticUrl(const QString &base, const QString &path)
{
    const QString separator = path.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return QUrl(QStringLiteral("%1%2%3").arg(base, separator, path));
}

Result get(const QUrl &url, KivReplyLimits::Kind kind)
{
    // Made first: a worker thread gets its event dispatcher with its first
    // loop, and the access manager starts timers.
    QEventLoop loop;
    KivNetworkAccessManager manager(nullptr);
    // The time-out bounds the request with its redirect.
    const QDeadlineTimer deadline(timeoutMs());
    QUrl address = url;
    for (int followed = 0;; ++followed) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(address)));
        KivReplyLimits::apply(
            reply.get(), KivReplyLimits::maxBytes(kind), int(qMax<qint64>(1, deadline.remainingTime())));
        waitFor(loop, reply.get());
        const KivRedirect::Step step = KivRedirect::next(reply.get(), followed, kMaxRedirects);
        if (step.error != 0)
            return Result { step.error, QByteArray() };
        if (step.target.isValid()) {
            address = step.target;
            continue;
        }
        Result result;
        result.error = KivNetworkResult::failureOf(reply.get());
        if (result.error == QNetworkReply::NoError)
            result.body = reply->readAll();
        return result;
    }
}

} // namespace KivCatalogueFetch
