/*
 * Collects the small and the large picture of each record under one lock and hands out the pair
 * once both are there.
 */
#include "PendingDownloads_p.h"

#include <QMutexLocker>

void PendingDownloadTable::add(int id)
{
    QMutexLocker lock(&m_mutex);
    m_entries.insert(id, PendingDownload());
}

void PendingDownloadTable::remove(int id)
{
    QMutexLocker lock(&m_mutex);
    m_entries.remove(id);
}

void PendingDownloadTable::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

bool PendingDownloadTable::flag(int id, const QPixmap &pixmap, const QString &url, bool isSmall, PendingDownload &entry)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    // The two may come in either order: the bits 1 and 2 add up to 3, and a repeated arrival just
    // replaces its picture.
    if (isSmall) {
        it->arrived |= PendingDownload::SmallArrived;
        it->smallPixmap = pixmap;
        it->smallUrl = url;
    } else {
        it->arrived |= PendingDownload::LargeArrived;
        it->largePixmap = pixmap;
        it->largeUrl = url;
    }
    // The entry stays: a later arrival for the id completes it again.
    if (!it->complete())
        return false;
    // Copied under the lock, so the caller can use it after the table changes.
    entry = *it;
    return true;
}
