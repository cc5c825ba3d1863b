#include "GalleryCatalogue.h"
#include "GalleryWindow.h"
#include "ScreenshotRunner.h"

#include "BrowserControlStartup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>

int main(int argc, char *argv[])
{
    prepareBrowserControlStartup();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivgallery"));
    QApplication::setOrganizationName(QStringLiteral("KivWidgets"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
        QStringLiteral("Show every demo in turn and save DIR/<subsystem>/<demo>.png."), QStringLiteral("DIR"));
    parser.addOption(screenshots);
    QCommandLineOption verbose(QStringLiteral("verbose"),
        QStringLiteral("Also show the library's info and debug lines (QT_LOGGING_RULES has the last word)."));
    parser.addOption(verbose);
    parser.process(app);
    // The library's warnings show; its info and debug lines only when asked for.
    if (!parser.isSet(verbose))
        QLoggingCategory::setFilterRules(QStringLiteral("kiv.*.info=false\nkiv.*.debug=false"));

    // Before the catalogue, so that it hears only the lookups the catalogue misses.
    MissingTextIds misses;
    if (parser.isSet(screenshots))
        QCoreApplication::installTranslator(&misses);
    if (!installGalleryCatalogue())
        qWarning("kivgallery: the English catalogue did not load");

    if (parser.isSet(screenshots))
        return runScreenshots(parser.value(screenshots), misses) == 0 ? 0 : 1;

    GalleryWindow window;
    window.show();
    return app.exec();
}
