// Every gallery demo constructed, shown and painted (grab), timed in a cold
// pass (its first construction in a process whose application, style and
// fonts are up) and in warm passes. Each process is one round: the cold pass,
// then warm passes over all demos in turn; the parent runs the rounds as
// child processes and prints min and median per demo. An argument times only
// the demos whose "subsystem/name" holds it.

#include "BenchPlatform.h"
#include "BenchRounds.h"
#include "GalleryCatalogue.h"
#include "GalleryRegistry.h"
#include "GalleryStage.h"

#include "BrowserControlStartup.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kProcessRounds = 5;
constexpr int kWarmPasses = 5;
constexpr double kColdGoalMs = 16;
constexpr double kWarmGoalMs = 8;
const char kChildFlag[] = "--round";

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

qint64 timeDemo(const GalleryDemo &demo)
{
    qint64 ns = 0;
    {
        GalleryStage *stage = nullptr;
        ns = BenchRounds::timeIt([&] {
            stage = new GalleryStage;
            stage->present(demo);
            stage->grabDemo();
        });
        delete stage;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ns;
}

// One round: prints "cold|warm <ns> <subsystem>/<name>" a demo and pass.
int runRound(const QString &only)
{
    qInstallMessageHandler(quiet);
    installGalleryCatalogue();
    GalleryStage::useFullHdScreen();
    {
        // Style, fonts and the platform window machinery come up here.
        QWidget warmUp;
        auto *layout = new QVBoxLayout(&warmUp);
        layout->addWidget(new QLabel(QStringLiteral("warm up"), &warmUp));
        layout->addWidget(new QPushButton(QStringLiteral("warm up"), &warmUp));
        warmUp.show();
        warmUp.grab();
    }
    QVector<GalleryDemo> demos = GalleryRegistry::demos();
    demos.erase(std::remove_if(demos.begin(), demos.end(),
                    [&only](const GalleryDemo &demo) {
                        return !(demo.subsystem + QLatin1Char('/') + demo.name).contains(only);
                    }),
        demos.end());
    for (int pass = 0; pass <= kWarmPasses; ++pass) {
        for (const GalleryDemo &demo : demos) {
            const qint64 ns = timeDemo(demo);
            std::printf("%s %lld %s/%s\n", pass == 0 ? "cold" : "warm", static_cast<long long>(ns),
                qPrintable(demo.subsystem), qPrintable(demo.name));
        }
    }
    std::fflush(stdout);
    return 0;
}

struct DemoTimes {
    QVector<double> cold;
    QVector<double> warm;
};

bool exempt(const QString &demo)
{
    // The web view's page renders in Chromium, outside the widget's paint.
    return demo.startsWith(QLatin1String("web/"));
}

} // namespace

int main(int argc, char **argv)
{
    benchDefaultToOffscreen();
    prepareBrowserControlStartup();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.first() == QLatin1String(kChildFlag))
        return runRound(arguments.value(1));
    const QString only = arguments.value(0);

    QHash<QString, DemoTimes> times;
    QStringList order;
    for (int round = 0; round < kProcessRounds; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kChildFlag), only });
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 3)
                continue;
            const QString demo = QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2));
            if (!times.contains(demo))
                order.append(demo);
            (fields[0] == "cold" ? times[demo].cold : times[demo].warm).append(fields[1].toDouble() / 1e6);
        }
    }

    std::printf("%-60s %18s %18s\n", "demo (construct, show, grab)", "cold min/median ms", "warm min/median ms");
    int overCold = 0;
    int overWarm = 0;
    for (const QString &demo : qAsConst(order)) {
        const DemoTimes &t = times[demo];
        const double coldMedian = BenchRounds::medianOf(t.cold);
        const double warmMedian = BenchRounds::medianOf(t.warm);
        const bool slowCold = coldMedian > kColdGoalMs && !exempt(demo);
        const bool slowWarm = warmMedian > kWarmGoalMs && !exempt(demo);
        overCold += slowCold;
        overWarm += slowWarm;
        std::printf("%-60s %8.2f %9.2f %8.2f %9.2f%s%s%s\n", qPrintable(demo), BenchRounds::minOf(t.cold), coldMedian,
            BenchRounds::minOf(t.warm), warmMedian, slowCold ? "  COLD>16" : "", slowWarm ? "  WARM>8" : "",
            exempt(demo) ? "  (exempt)" : "");
    }
    std::printf("%d demos, %d processes x (1 cold + %d warm passes); median over %g ms cold: %d, over %g ms warm: %d\n",
        int(order.size()), kProcessRounds, kWarmPasses, kColdGoalMs, overCold, kWarmGoalMs, overWarm);
    return 0;
}
