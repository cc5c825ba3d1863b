#include "HttpBridgeError.h"

QString HttpBridgeError::convertGeneralError(int networkError, int errorNo)
{
    if (networkError != 0)
        return qtTrId("ID_HttpBridgeError_Network") + QStringLiteral(" (%1)").arg(networkError);
    if (errorNo != 1)
        return qtTrId("ID_HttpBridgeError_Server") + QStringLiteral(" (%1)").arg(errorNo);
    return QString();
}
