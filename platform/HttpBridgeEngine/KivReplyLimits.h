#pragma once

#include <QObject>
#include <QString>

class QNetworkReply;

// Bounds on one answer: the size of its body and the time the whole exchange
// may take. A reply past a bound is aborted, and KivNetworkResult::failureOf
// reports the bound's failure instead of the abort.
class KivReplyLimits : public QObject
{
    Q_OBJECT

public:
    // What a request fetches; each kind has its own size bound.
    enum Kind { Reply, Catalogue, Picture };
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;
    static constexpr qint64 kMaxCatalogueBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
    // The whole of a request or download that sets no time-out of its own:
    // a body that trickles in never trips the idle bound.
    static constexpr int kTotalTimeoutMs = 120000;

    // Tests lower the bounds; 0 or less restores the default.
    static void setMaxBytes(Kind kind, qint64 bytes);
    static qint64 maxBytes(Kind kind);
    static void setTotalTimeout(int ms);
    static int totalTimeout();

    // Watches the reply from now on; 0 or less leaves that bound out. The
    // watcher goes with the reply.
    static void apply(QNetworkReply *reply, qint64 maxBytes, int totalMs);
    // The same for an upload, which may take long: its time bound counts
    // from the moment the whole request body has gone out.
    static void applyToAnswer(QNetworkReply *reply, qint64 maxBytes, int answerMs);
    // The failure of a reply aborted past a bound (QNetworkReply::NetworkError)
    // and its text; 0 when it kept within them.
    static int breach(const QNetworkReply *reply, QString *text = nullptr);

private:
    KivReplyLimits(QNetworkReply *reply, qint64 maxBytes, int totalMs, bool afterUpload);
    void startClock(int totalMs);
    void checkSize(qint64 bytes);
    void trip(int error, const QString &text);

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    int m_error = 0;
    QString m_text;
    bool m_clockStarted = false;
};
