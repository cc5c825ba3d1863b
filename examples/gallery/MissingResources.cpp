/*
 * Notes the resource paths that no registered resource holds when Qt asks create for a file
 * engine, and hands them over through take. create returns null on every path, which sends Qt on
 * to its other engines.
 */
#include "MissingResources.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QResource>

namespace {

bool isQtProbe(const QString &path)
{
    static const QRegularExpression twin(QStringLiteral("@[2-9]x\\.[A-Za-z]+$"));
    return path.startsWith(QLatin1String(":/qt-project.org/")) || path.startsWith(QLatin1String(":/qt/"))
        || path == QLatin1String(":/icons") || path.startsWith(QLatin1String(":/icons/")) || path.contains(twin);
}

} // namespace

QAbstractFileEngine *MissingResources::create(const QString &fileName) const
{
    // QResource asks the resource system directly, without a file engine, so this check does not
    // call create again.
    if (!fileName.startsWith(QLatin1String(":/")) || isQtProbe(fileName) || QResource(fileName).isValid())
        return nullptr;
    QMutexLocker locker(&m_mutex);
    if (!m_missed.contains(fileName))
        m_missed.append(fileName);
    return nullptr;
}

QStringList MissingResources::take()
{
    QMutexLocker locker(&m_mutex);
    QStringList missed;
    missed.swap(m_missed);
    return missed;
}
