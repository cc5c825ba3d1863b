#include "BrowserControlStartup.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

void prepareBrowserControlStartup()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform == "offscreen" || platform == "minimal") && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The sandbox only goes for root, who cannot have it; normal users keep it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
