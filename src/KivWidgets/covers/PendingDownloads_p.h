#pragma once

#include "kivwidgets_global.h"

#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QString>

// What has arrived of one record's two pictures.
struct PendingDownload {
    enum Arrived { SmallArrived = 1, LargeArrived = 2 };

    QPixmap smallPixmap;
    QPixmap largePixmap;
    QString smallUrl;
    QString largeUrl;
    int arrived = 0;

    bool complete() const { return arrived == (SmallArrived | LargeArrived); }
};

// The pictures a catalogue pass waits for, by record id. Filled from the
// pass's worker, completed on the manager's thread, so every access locks.
class KIVWIDGETS_AUTOTEST_EXPORT PendingDownloadTable
{
public:
    // A new empty entry, replacing one the id had.
    void add(int id);
    void remove(int id);
    void clear();
    // Notes an arrived picture; true, with the entry, once both have come.
    // An id without an entry is ignored.
    bool flag(int id, const QPixmap &pixmap, const QString &url, bool isSmall, PendingDownload &entry);

private:
    QMutex m_mutex;
    QMap<int, PendingDownload> m_entries;
};
