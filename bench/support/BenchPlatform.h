#pragma once

#include <QByteArray>
#include <QtGlobal>

// Benchmarks draw offscreen unless the caller chose a platform (xcb under X).
inline void benchDefaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
