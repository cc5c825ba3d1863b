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
    if (!g_override.isEmpty())
        return g_override;
#ifdef Q_OS_WIN
    return QSysInfo::productVersion();
#else
    // Not Windows: no Windows version, so nothing that tests for one matches.
    return QString();
#endif
}

void OperatingSystem::setVersionOverride(const QString &version)
{
    QMutexLocker locker(&g_lock);
    g_override = version;
}
