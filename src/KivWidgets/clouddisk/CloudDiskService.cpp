/*
 * Logs both error numbers and the text in one line; the text is filled in last, so its own "%1"
 * survives.
 */
#include "CloudDiskService_p.h"

#include "KivLogging_p.h"
#include <QDebug>

void logCloudDiskServiceFailure(int networkError, int errorNo, const QString &errorText)
{
    qCInfo(lcKivClouddisk).noquote()
        << QStringLiteral("networkError=%1, errorNo=%2, errorString=%3").arg(networkError).arg(errorNo).arg(errorText);
}
