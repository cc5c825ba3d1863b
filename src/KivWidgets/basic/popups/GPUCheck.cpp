/*
 * Collects driver details by making a temporary OpenGL context current on a window that is never
 * shown, then querying it. The helpers in GPUCheckText only turn values into text, so they need no
 * context, while the two local helpers depend on the current one. If the context cannot be created
 * or made current, a fixed message replaces the report.
 */
#include "GPUCheck.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLVersionFunctions>
#include <QOpenGLVersionProfile>
#include <QSurfaceFormat>
#include <QTextStream>
#include <QVariant>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace {

const char kNoContext[] = "Unable to create an Open GL context.\n";

QByteArray glString(QOpenGLFunctions &functions, GLenum name)
{
    // A failed query returns null, which becomes an empty byte array and leaves the field blank in
    // the report.
    return QByteArray(reinterpret_cast<const char *>(functions.glGetString(name)));
}

bool profileInitialises(QOpenGLContext &context, int major, int minor, QSurfaceFormat::OpenGLContextProfile profile)
{
    QOpenGLVersionProfile version;
    version.setVersion(major, minor);
    version.setProfile(profile);
    // Null means that this version and profile are not available from the context. The context
    // keeps ownership of the returned object, so it is not deleted here.
    QAbstractOpenGLFunctions *functions = context.versionFunctions(version);
    return functions && functions->initializeOpenGLFunctions();
}

} // namespace

namespace GPUCheckText {

// A typical result is "Version: 4.6 Profile: 1 Swap behavior: 2 Buffer size (RGBA): 8,8,8,8 Depth
// buffer: 24 Stencil buffer: 8". Profile and swap behaviour appear as their enum numbers.
QString formatText(const QSurfaceFormat &format)
{
    QString text;
    QTextStream str(&text, QIODevice::WriteOnly);
    str << "Version: " << format.majorVersion() << '.' << format.minorVersion() << " Profile: " << int(format.profile())
        << " Swap behavior: " << int(format.swapBehavior()) << " Buffer size (RGB";
    if (format.hasAlpha())
        str << 'A';
    str << "): " << format.redBufferSize() << ',' << format.greenBufferSize() << ',' << format.blueBufferSize();
    if (format.hasAlpha())
        str << ',' << format.alphaBufferSize();
    if (format.depthBufferSize())
        str << " Depth buffer: " << format.depthBufferSize();
    if (format.stencilBufferSize())
        str << " Stencil buffer: " << format.stencilBufferSize();
    if (format.samples() > 0)
        str << " Samples: " << format.samples();
    str.flush();
    return text;
}

bool hasProfiles(int major, int minor)
{
    // The minor number counts only for major 3: 3.0 fails, 3.1 passes, and 4.0 passes through the
    // first test.
    return major > 3 || (major == 3 && minor >= 1);
}

// The "None" entry is present in every result. For 4, 6 with core alone the text ends in "None
// (QOpenGLFunctions_4_6), Core (QOpenGLFunctions_4_6_Core)".
QString profileText(int major, int minor, bool core, bool compatibility)
{
    const QString name = QStringLiteral("QOpenGLFunctions_%1_%2").arg(major).arg(minor);
    QString text = QStringLiteral("\nProfile: None (%1)").arg(name);
    if (core)
        text += QStringLiteral(", Core (%1_Core)").arg(name);
    if (compatibility)
        text += QStringLiteral(", Compatibility (%1_Compatibility)").arg(name);
    return text;
}

QString gpuText(const QVariant &gpu)
{
    // An invalid variant, as read from a property that does not exist, also ends here.
    if (!gpu.canConvert<QVariantMap>())
        return QString();
    const QString printable = gpu.toMap().value(QStringLiteral("printable")).toString();
    return printable.isEmpty() ? QString() : QStringLiteral("\nGPU:\n") + printable;
}

} // namespace GPUCheckText

QString GPUCheck::dumpGlInfo()
{
    QString report;
    QTextStream str(&report, QIODevice::WriteOnly);

    QOpenGLContext context;
    if (!context.create())
        return QString::fromLatin1(kNoContext);

    // Declared after the context, so it is destroyed first. create() makes the native surface that
    // makeCurrent needs without showing the window.
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.create();
    // Without a current context every GL call below would read from nowhere.
    if (!context.makeCurrent(&window))
        return QString::fromLatin1(kNoContext);

    str << "Dynamic GL ";
    switch (QOpenGLContext::openGLModuleType()) {
    case QOpenGLContext::LibGL:
        str << "LibGL";
        break;
    case QOpenGLContext::LibGLES:
        str << "LibGLES";
        break;
    }
    QOpenGLFunctions functions(&context);
    str << " Vendor: " << glString(functions, GL_VENDOR) << "\nRenderer: " << glString(functions, GL_RENDERER)
        << "\nVersion: " << glString(functions, GL_VERSION)
        << "\nShading language: " << glString(functions, GL_SHADING_LANGUAGE_VERSION)
        << "\nFormat: " << GPUCheckText::formatText(context.format());

    // Drivers before 3.0 do not know these queries and leave the values alone.
    GLint major = 0;
    GLint minor = 0;
    functions.glGetIntegerv(GL_MAJOR_VERSION, &major);
    functions.glGetIntegerv(GL_MINOR_VERSION, &minor);
    bool core = false;
    bool compatibility = false;
    // If both numbers are still 0, the probes are skipped and the profile line names
    // QOpenGLFunctions_0_0.
    if (GPUCheckText::hasProfiles(major, minor)) {
        core = profileInitialises(context, major, minor, QSurfaceFormat::CoreProfile);
        compatibility = profileInitialises(context, major, minor, QSurfaceFormat::CompatibilityProfile);
    }
    str << GPUCheckText::profileText(major, minor, core, compatibility) << '\n';

    if (QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface())
        str << GPUCheckText::gpuText(native->property("gpu"));

    // Releases the context while its window still exists, as both are destroyed on return.
    context.doneCurrent();
    str.flush();
    return report;
}
