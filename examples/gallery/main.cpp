#include "GalleryWindow.h"
#include "ScreenshotRunner.h"

#include "BrowserControlStartup.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    prepareBrowserControlStartup();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivgallery"));
    QApplication::setOrganizationName(QStringLiteral("KivWidgets"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                   QStringLiteral("Show every demo in turn and save DIR/<subsystem>/<demo>.png."),
                                   QStringLiteral("DIR"));
    parser.addOption(screenshots);
    parser.process(app);

    if (parser.isSet(screenshots))
        return runScreenshots(parser.value(screenshots)) == 0 ? 0 : 1;

    GalleryWindow window;
    window.show();
    return app.exec();
}
