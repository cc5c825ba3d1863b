#pragma once

#include <QWindow>

// SetWindowDisplayAffinity and GetLastError of Windows, which keep a window
// out of screen captures. Other platforms have no such call: there every
// attempt fails with kErrorNotSupported.
class DisplayAffinity
{
public:
    static constexpr quint32 kWdaNone = 0;
    static constexpr quint32 kWdaMonitor = 1;
    // Windows' ERROR_NOT_SUPPORTED.
    static constexpr quint32 kErrorNotSupported = 50;

    virtual ~DisplayAffinity();

    // True when the window's affinity is now the given value.
    virtual bool setWindowDisplayAffinity(WId window, quint32 affinity) = 0;
    // The error of the last failed call on this thread.
    virtual quint32 getLastError() const = 0;

    // The installed implementation, else the platform's own.
    static DisplayAffinity *instance();
    // Not owned; null puts the platform's own back.
    static void install(DisplayAffinity *affinity);
};
