#include "OperatingSystem.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>

namespace {

QMutex g_lock;
QString g_override;

} // namespace

QString OperatingSystem::getVersion()
{
    QMutexLocker locker(&g_lock);
    return g_override.isEmpty() ? QSysInfo::productVersion() : g_override;
}

void OperatingSystem::setVersionOverride(const QString &version)
{
    QMutexLocker locker(&g_lock);
    g_override = version;
}
