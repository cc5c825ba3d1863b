#include "KivReplyLimits.h"

#include <QNetworkReply>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<qint64> g_maxBytes[] = { { KivReplyLimits::kMaxReplyBytes }, { KivReplyLimits::kMaxCatalogueBytes },
    { KivReplyLimits::kMaxPictureBytes } };
constexpr qint64 kDefaultMaxBytes[]
    = { KivReplyLimits::kMaxReplyBytes, KivReplyLimits::kMaxCatalogueBytes, KivReplyLimits::kMaxPictureBytes };
std::atomic<int> g_totalMs { KivReplyLimits::kTotalTimeoutMs };

} // namespace

void KivReplyLimits::setMaxBytes(Kind kind, qint64 bytes)
{
    g_maxBytes[kind] = bytes > 0 ? bytes : kDefaultMaxBytes[kind];
}

qint64 KivReplyLimits::maxBytes(Kind kind)
{
    return g_maxBytes[kind];
}

void KivReplyLimits::setTotalTimeout(int ms)
{
    g_totalMs = ms > 0 ? ms : kTotalTimeoutMs;
}

int KivReplyLimits::totalTimeout()
{
    return g_totalMs;
}

void KivReplyLimits::apply(QNetworkReply *reply, qint64 maxBytes, int totalMs)
{
    new KivReplyLimits(reply, maxBytes, totalMs, false);
}

void KivReplyLimits::applyToAnswer(QNetworkReply *reply, qint64 maxBytes, int answerMs)
{
    new KivReplyLimits(reply, maxBytes, answerMs, true);
}

int KivReplyLimits::breach(const QNetworkReply *reply, QString *text)
{
    const auto *limits = reply->findChild<KivReplyLimits *>(QString(), Qt::FindDirectChildrenOnly);
    if (!limits)
        return 0;
    if (text)
        *text = limits->m_text;
    return limits->m_error;
}

KivReplyLimits::KivReplyLimits(QNetworkReply *reply, qint64 maxBytes, int totalMs, bool afterUpload)
    : QObject(reply), m_reply(reply), m_maxBytes(maxBytes)
{
    if (m_maxBytes > 0) {
        // A body that announces too much is refused before it arrives; the
        // buffered bytes count after decompression.
        connect(reply, &QNetworkReply::metaDataChanged, this,
            [this] { checkSize(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { checkSize(m_reply->bytesAvailable()); });
    }
    if (totalMs <= 0)
        return;
    if (!afterUpload) {
        startClock(totalMs);
        return;
    }
    connect(reply, &QNetworkReply::uploadProgress, this, [this, totalMs](qint64 sent, qint64 total) {
        if (sent == total && !m_clockStarted)
            startClock(totalMs);
    });
}

void KivReplyLimits::startClock(int totalMs)
{
    m_clockStarted = true;
    QTimer::singleShot(totalMs, this, [this, totalMs] {
        trip(QNetworkReply::TimeoutError, QStringLiteral("request took longer than %1 ms").arg(totalMs));
    });
}

void KivReplyLimits::checkSize(qint64 bytes)
{
    if (bytes > m_maxBytes)
        trip(QNetworkReply::UnknownContentError, QStringLiteral("answer larger than %1 bytes").arg(m_maxBytes));
}

void KivReplyLimits::trip(int error, const QString &text)
{
    if (m_error != 0 || !m_reply->isRunning())
        return;
    m_error = error;
    m_text = text;
    m_reply->abort();
}
