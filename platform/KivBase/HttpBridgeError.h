#pragma once

#include <QString>

// User-visible texts of failed service calls.
class HttpBridgeError
{
public:
    // The text for a transport error (QNetworkReply::NetworkError, 0 none)
    // or, when the transport succeeded, a service error number (1 success:
    // empty text).
    static QString convertGeneralError(int networkError, int errorNo);
};
