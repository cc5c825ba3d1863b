#pragma once

#include "DisplayAffinity.h"

#include <QList>

// Records the affinities asked for while it lives and answers as told:
// the next `failures` calls fail with `error`.
class RecordingDisplayAffinity : public DisplayAffinity
{
public:
    RecordingDisplayAffinity() { install(this); }
    ~RecordingDisplayAffinity() override { install(nullptr); }

    bool setWindowDisplayAffinity(WId, quint32 affinity) override
    {
        calls.append(affinity);
        if (failures > 0) {
            --failures;
            return false;
        }
        return true;
    }
    quint32 getLastError() const override { return error; }

    QList<quint32> calls;
    int failures = 0;
    quint32 error = 5;
};
