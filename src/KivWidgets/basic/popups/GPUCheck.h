#pragma once

#include "kivwidgets_global.h"

#include <QString>

class QSurfaceFormat;
class QVariant;

// A text report of the machine's OpenGL driver, for the host to log or show.
class KIVWIDGETS_EXPORT GPUCheck
{
public:
    // Needs a running Qt GUI application on the GUI thread: it creates its own
    // context and window and destroys them again.
    static QString dumpGlInfo();
};

namespace GPUCheckText {

// The "Version: ... Profile: ..." text of a surface format.
KIVWIDGETS_AUTOTEST_EXPORT QString formatText(const QSurfaceFormat &format);
// Core and compatibility profiles exist from OpenGL 3.1 on.
KIVWIDGETS_AUTOTEST_EXPORT bool hasProfiles(int major, int minor);
// "\nProfile: None (QOpenGLFunctions_M_m)" with the profiles that initialised.
KIVWIDGETS_AUTOTEST_EXPORT QString profileText(int major, int minor, bool core, bool compatibility);
// "\nGPU:\n" and the "printable" entry of the platform's "gpu" map; empty without one.
KIVWIDGETS_AUTOTEST_EXPORT QString gpuText(const QVariant &gpu);

} // namespace GPUCheckText
