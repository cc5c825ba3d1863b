/*
 * Keeps the demos in one process-wide list that add fills and demos hands out as a sorted copy.
 */
#include "GalleryRegistry.h"

#include <algorithm>

namespace {
QVector<GalleryDemo> &registry()
{
    // Built on first use, so add works from static initialisers in whatever order they run.
    static QVector<GalleryDemo> demos;
    return demos;
}
} // namespace

bool GalleryRegistry::add(const QString &subsystem, const QString &name, std::function<QWidget *(QWidget *)> create)
{
    registry().append({ subsystem, name, std::move(create) });
    return true;
}

QVector<GalleryDemo> GalleryRegistry::demos()
{
    QVector<GalleryDemo> sorted = registry();
    // GalleryWindow keeps indexes into this order and calls demos again to resolve them, so equal
    // names must not change places between calls.
    std::stable_sort(sorted.begin(), sorted.end(), [](const GalleryDemo &a, const GalleryDemo &b) {
        return a.subsystem == b.subsystem ? a.name < b.name : a.subsystem < b.subsystem;
    });
    return sorted;
}
