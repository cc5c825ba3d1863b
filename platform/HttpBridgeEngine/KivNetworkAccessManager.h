#pragma once

class QNetworkAccessManager;
class QString;

// The HTTP library's one network access manager, owned by the application
// object (made again should it be gone).
class KivNetworkAccessManager
{
public:
    static QNetworkAccessManager *instance();

    // Addresses the client was told to fetch for a page (downloads).
    static void addWhilteUrl(const QString &url);
    static bool isWhiteUrl(const QString &url);

private:
    KivNetworkAccessManager() = delete;
};
