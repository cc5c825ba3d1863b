#include "CloudDiskService_p.h"

#include <QDebug>

void logCloudDiskServiceFailure(int networkError, int errorNo, const QString &errorText)
{
    qInfo().noquote()
        << QStringLiteral("networkError=%1, errorNo=%2, errorString=%3").arg(networkError).arg(errorNo).arg(errorText);
}
