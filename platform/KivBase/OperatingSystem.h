#pragma once

#include <QString>

// The version of the system the client runs on.
class OperatingSystem
{
public:
    // The product version ("11" and up on Windows 11); the override when set.
    static QString getVersion();
    // Lets tests act as another system; an empty text restores the real one.
    static void setVersionOverride(const QString &version);
};
