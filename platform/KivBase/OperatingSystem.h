#pragma once

#include <QString>

// The version of the system the client runs on.
class OperatingSystem
{
public:
    // The Windows product version ("11" on Windows 11), empty elsewhere; the
    // override when set.
    static QString getVersion();
    // Lets tests act as another system; an empty text restores the real one.
    static void setVersionOverride(const QString &version);
};
