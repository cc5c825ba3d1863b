#include "HttpBridgeError.h"

QString HttpBridgeError::convertGeneralError(int networkError, int errorNo)
{
    if (networkError != 0)
        return qtTrId("ID_HttpBridgeError_Network") + QStringLiteral(" (%1)").arg(networkError);
    if (errorNo != 1)
        return qtTrId("ID_HttpBridgeError_Server") + QStringLiteral(" (%1)").arg(errorNo);
    return QString();
}

namespace {

// A success of a send request reads as its own confirmation text.
QString convertWith(const char *operationId, int networkError, int errorNo)
{
    const QString general = HttpBridgeError::convertGeneralError(networkError, errorNo);
    if (general.isEmpty())
        return qtTrId(operationId);
    return qtTrId(operationId) + QStringLiteral(": ") + general;
}

} // namespace

QString HttpBridgeError::convertSendMobileVerificationEmailCode(int networkError, int errorNo)
{
    return convertWith("ID_HttpBridgeError_SendCode", networkError, errorNo);
}

QString HttpBridgeError::convertSendVoiceProvError(int networkError, int errorNo)
{
    return convertWith("ID_HttpBridgeError_SendVoiceCode", networkError, errorNo);
}

QString HttpBridgeError::convertCertificateMobileError(int networkError, int errorNo)
{
    return convertWith("ID_HttpBridgeError_CertificateMobile", networkError, errorNo);
}

QString HttpBridgeError::convertBindMobileError(int networkError, int errorNo)
{
    return convertWith("ID_HttpBridgeError_BindMobile", networkError, errorNo);
}

QString HttpBridgeError::convertBindEmailError(int networkError, int errorNo)
{
    return convertWith("ID_HttpBridgeError_BindEmail", networkError, errorNo);
}

QString HttpBridgeError::convertQueryQRCodeStatusError(int networkError, int errorNo)
{
    return convertWith("ID_HttpBridgeError_QueryQRCodeStatus", networkError, errorNo);
}
