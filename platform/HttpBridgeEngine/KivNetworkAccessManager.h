#pragma once

class QNetworkAccessManager;

// The HTTP library's one network access manager, owned by the application
// object (made again should it be gone).
class KivNetworkAccessManager
{
public:
    static QNetworkAccessManager *instance();

private:
    KivNetworkAccessManager() = delete;
};
