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

    // The account requests: each names the failure of its own request, then
    // as convertGeneralError.
    static QString convertSendMobileVerificationEmailCode(int networkError, int errorNo);
    static QString convertSendVoiceProvError(int networkError, int errorNo);
    static QString convertCertificateMobileError(int networkError, int errorNo);
    static QString convertBindMobileError(int networkError, int errorNo);
    static QString convertBindEmailError(int networkError, int errorNo);
    // The QR-code login's state query.
    static QString convertQueryQRCodeStatusError(int networkError, int errorNo);
};
