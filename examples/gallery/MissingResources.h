#pragma once

#include <QMutex>
#include <QStringList>

#include <private/qabstractfileengine_p.h>

// Records the resource paths (":/...") that something opened or looked for
// and no registered resource holds. While it lives every file access asks it
// first; it answers nothing itself, so the access goes on as before. Qt's own
// probes (high-resolution twins, icon themes, its configuration) are left out.
class MissingResources : public QAbstractFileEngineHandler
{
public:
    QAbstractFileEngine *create(const QString &fileName) const override;

    // The paths missed since the last call, each once, in the order first missed.
    QStringList take();

private:
    mutable QMutex m_mutex;
    mutable QStringList m_missed;
};
