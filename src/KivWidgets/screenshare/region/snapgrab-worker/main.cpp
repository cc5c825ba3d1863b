// Snapgrab-worker.exe: prints "x,y,width,height" of the virtual desktop
// ("special") or of screen N ("special N"), in the coordinates that
// QScreen::grabWindow takes in this environment.
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 2 || arguments.size() > 3 || arguments[1] != QLatin1String("special")) {
        err << "usage: Snapgrab-worker.exe special [screen]\n";
        return 2;
    }
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary) {
        err << "no screen\n";
        return 1;
    }
    QRect area = primary->virtualGeometry();
    if (arguments.size() == 3) {
        bool ok = false;
        const int index = arguments[2].toInt(&ok);
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (!ok || index < 0 || index >= screens.size()) {
            err << "no screen " << arguments[2] << "\n";
            return 1;
        }
        area = screens[index]->geometry();
    }
    QTextStream(stdout) << area.x() << ',' << area.y() << ',' << area.width() << ',' << area.height();
    return 0;
}
