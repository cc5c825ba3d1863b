#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Downloads one picture into memory through the calling thread's access
// manager, following redirects (never from https to http, at most
// KivRedirect::kMaxRedirects). Exactly one of finished and error follows each
// startDownload; a transfer that receives nothing for the request idle bound,
// a body over the picture bound or a transfer longer than the total bound
// (KivReplyLimits) ends in error.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    // The options are accepted for the callers' form; none is defined yet.
    FileDownloader(QObject *parent, const QSet<QString> &options);
    explicit FileDownloader(const QUrl &url, QObject *parent = nullptr);
    ~FileDownloader() override;

    void setTargetUrl(const QUrl &url);
    QUrl targetUrl() const { return m_url; }
    // Starts the transfer; one already running is dropped without a signal.
    void startDownload();
    // The whole body, after finished; empty after error.
    QByteArray downloadedData() const { return m_data; }

signals:
    void finished();
    // The transport's error (QNetworkReply::NetworkError) and its text.
    void error(int code, const QString &text);

private:
    void onFinished();
    void dropReply();

    QUrl m_url;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
};
