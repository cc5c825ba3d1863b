#include "DisplayAffinity.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

class SystemDisplayAffinity : public DisplayAffinity
{
public:
    bool setWindowDisplayAffinity(WId window, quint32 affinity) override
    {
#ifdef Q_OS_WIN
        return ::SetWindowDisplayAffinity(reinterpret_cast<HWND>(window), DWORD(affinity)) != FALSE;
#else
        Q_UNUSED(window)
        Q_UNUSED(affinity)
        return false;
#endif
    }

    quint32 getLastError() const override
    {
#ifdef Q_OS_WIN
        return quint32(::GetLastError());
#else
        return kErrorNotSupported;
#endif
    }
};

DisplayAffinity *g_installed = nullptr;

} // namespace

DisplayAffinity::~DisplayAffinity() = default;

DisplayAffinity *DisplayAffinity::instance()
{
    static SystemDisplayAffinity system;
    return g_installed ? g_installed : &system;
}

void DisplayAffinity::install(DisplayAffinity *affinity)
{
    g_installed = affinity;
}
