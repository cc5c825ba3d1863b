#include "FileDownloader.h"

#include "KivNetworkAccessManager.h"
#include "KivNetworkAccessManager_p.h"
#include "KivNetworkResult.h"
#include "KivRedirect.h"
#include "KivReplyLimits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

FileDownloader::FileDownloader(QObject *parent, const QSet<QString> &options) : QObject(parent)
{
    Q_UNUSED(options)
}

FileDownloader::FileDownloader(const QUrl &url, QObject *parent) : QObject(parent), m_url(url) { }

FileDownloader::~FileDownloader()
{
    dropReply();
}

void FileDownloader::setTargetUrl(const QUrl &url)
{
    m_url = url;
}

void FileDownloader::dropReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

void FileDownloader::startDownload()
{
    dropReply();
    m_data.clear();
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(KivRedirect::kMaxRedirects);
    request.setTransferTimeout(KivNetworkAccessManager::requestIdleTimeout());
    m_reply = KivNetworkInternal::threadManager()->get(request);
    KivReplyLimits::apply(m_reply, KivReplyLimits::maxBytes(KivReplyLimits::Picture), KivReplyLimits::totalTimeout());
    connect(m_reply, &QNetworkReply::finished, this, &FileDownloader::onFinished);
}

void FileDownloader::onFinished()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const KivNetworkResult result = KivNetworkResult::fromReply(reply);
    if (!result.networkSuccess()) {
        emit error(result.qtNetworkError(), result.networkErrorText());
        return;
    }
    m_data = result.getBytesData();
    emit finished();
}
