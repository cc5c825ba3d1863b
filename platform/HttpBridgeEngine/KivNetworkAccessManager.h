#pragma once

#include <QNetworkAccessManager>

// An access manager for callers that run their own downloads; they delete it.
// It keeps Qt's manual redirect policy and bounds every transfer by the
// layer's idle time-out.
class KivNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // Idle bounds: a request ends once nothing has moved for this long.
    static constexpr int kRequestIdleTimeoutMs = 30000;
    static constexpr int kUploadIdleTimeoutMs = 60000;

    explicit KivNetworkAccessManager(QObject *parent);

    // Tests lower the bounds; 0 or less restores the default.
    static void setRequestIdleTimeout(int ms);
    static int requestIdleTimeout();
    static void setUploadIdleTimeout(int ms);
    static int uploadIdleTimeout();

    // Addresses the client was told to fetch for a page (downloads).
    static void addWhilteUrl(const QString &url);
    static bool isWhiteUrl(const QString &url);
};
