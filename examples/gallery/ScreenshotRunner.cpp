/*
 * Runs each registered demo on a fresh stage, gathers the reasons it may fail and saves its
 * picture. Warnings arrive through recordProblems, missing ids and resource paths through the two
 * recorders' take, raw ids and blank pictures from looking at the demo itself. The three
 * collecting lists are emptied before each demo, so that a fault counts against the demo that
 * caused it.
 */
#include "ScreenshotRunner.h"

#include "GalleryCatalogue.h"
#include "GalleryRegistry.h"
#include "GalleryStage.h"
#include "MissingResources.h"

#include "QCefWebPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

QStringList g_problems;
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says these whenever a window's size limits change,
// which any demo in a layout does, or a window is raised, as a host shows its
// dialogs; they are no fault of the demo.
bool isPlatformLimitation(const QString &text)
{
    return text == QLatin1String("This plugin does not support propagateSizeHints()")
        || text == QLatin1String("This plugin does not support raise()");
}

void recordProblems(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only the recording is filtered: the previous handler still gets every message, platform
    // limitations included.
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !isPlatformLimitation(text))
        g_problems.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Holds up the caller but keeps events running, so the demo's timers, paints and queued calls go
// on, where a sleep would stop them.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Web pages load in the browser's own processes: wait until every page of
// the demo has loaded (bounded), then for the page to tell its window.
void waitForPages(const QList<QCefWebPage *> &pages)
{
    if (pages.isEmpty())
        return;
    constexpr int kPageLoadBoundMs = 20000;
    QEventLoop loop;
    QSet<const QCefWebPage *> pending(pages.cbegin(), pages.cend());
    for (QCefWebPage *page : pages) {
        // With the loop as context the connections end when it is destroyed, so a later
        // loadFinished cannot reach the local set. A page that finishes twice is removed once and
        // does no harm.
        QObject::connect(page, &QCefWebPage::loadFinished, &loop, [&loop, &pending, page] {
            pending.remove(page);
            if (pending.isEmpty())
                loop.quit();
        });
    }
    QTimer::singleShot(kPageLoadBoundMs, &loop, &QEventLoop::quit);
    loop.exec();
    settle(400);
}

// Until no widget of the demo waits for its picture any more (bounded).
void waitForPending(const QList<QWidget *> &widgets)
{
    constexpr int kPendingBoundMs = 10000;
    const auto pending = [&widgets] {
        // A widget that never set the property reads as false and holds nothing up.
        return std::any_of(widgets.cbegin(), widgets.cend(),
            [](const QWidget *widget) { return widget->property(kGalleryPending).toBool(); });
    };
    QElapsedTimer clock;
    clock.start();
    // Ends at once when nothing is pending; otherwise looks again about every 20 ms, for roughly
    // 10 seconds at most.
    while (pending() && clock.elapsed() < kPendingBoundMs)
        settle(20);
}

// Texts of the demo's visible labels, buttons and widget actions (the
// hand-painted menus) that are text ids no lookup turned into words.
QStringList rawIdsShown(const QList<QWidget *> &widgets)
{
    static const QRegularExpression id(QStringLiteral("ID_[A-Za-z0-9_]+"));
    QStringList shown;
    const auto check = [&shown](const QString &text) {
        // Finds ids inside longer texts too: "ID_A (ID_B)" gives ID_A and ID_B.
        QRegularExpressionMatchIterator it = id.globalMatch(text);
        while (it.hasNext()) {
            const QString found = it.next().captured();
            if (!shown.contains(found))
                shown.append(found);
        }
    };
    for (const QWidget *widget : widgets) {
        // A widget inside a hidden parent is not visible either, so ids on pages not on show are
        // left out. This also means the check has to run while the demo is still shown.
        if (!widget->isVisible())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            check(label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            check(button->text());
        // Labels and buttons get here too; an id on both a button and its action is listed once,
        // as check skips those already found.
        const QList<QAction *> actions = widget->actions();
        for (const QAction *action : actions) {
            if (action->isVisible())
                check(action->text());
        }
    }
    return shown;
}

// Takes a picture in one single colour, that of its top left pixel, for nothing painted. The first
// pixel that differs settles it, so only a blank picture is read to the end.
bool paintsSomething(const QImage &image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// "KivAccountVerificationWidget BindMailbox" becomes "KivAccountVerificationWidget_BindMailbox".
// Names in one subsystem must differ in more than the replaced characters, or their pictures share
// a file.
QString fileStem(const QString &name)
{
    QString stem = name;
    for (QChar &c : stem) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return stem;
}

} // namespace

int runScreenshots(const QString &directory, MissingTextIds &misses)
{
    GalleryStage::useFullHdScreen();
    MissingResources resources;
    g_previousHandler = qInstallMessageHandler(recordProblems);
    int failed = 0;
    const QVector<GalleryDemo> demos = GalleryRegistry::demos();
    for (const GalleryDemo &demo : demos) {
        g_problems.clear();
        misses.take();
        resources.take();
        QStringList failures;
        QStringList rawIds;
        QImage image;
        {
            // The stage lives only in this block: warnings, lookups and resource accesses made
            // while the demo is destroyed are then in the lists before they are read below.
            GalleryStage stage;
            if (!stage.present(demo)) {
                failures.append(QStringLiteral("not built"));
            } else {
                // Time for the first layout and paint; pages and late pictures are waited for
                // next, and only then is the picture taken.
                settle(150);
                waitForPages(stage.demoChildren<QCefWebPage *>());
                waitForPending(stage.demoChildren<QWidget *>());
                image = stage.grabDemo();
                if (!paintsSomething(image))
                    failures.append(QStringLiteral("painted nothing"));
                rawIds = rawIdsShown(stage.demoChildren<QWidget *>());
            }
        }
        // Lets work the closed demo left queued run now, so that it is not counted against the
        // next demo.
        settle(20);
        // Warnings are given as a reason only for a demo that was built and painted; the checks
        // below add theirs in any case.
        if (failures.isEmpty() && !g_problems.isEmpty())
            failures.append(QStringLiteral("Qt warned: ") + g_problems.join(QStringLiteral(" | ")));
        if (!rawIds.isEmpty()) {
            failures.append(
                QStringLiteral("text ids shown as they are, not looked up: ") + rawIds.join(QStringLiteral(", ")));
        }
        const QStringList missed = misses.take();
        if (!missed.isEmpty()) {
            failures.append(QStringLiteral("text ids missing from the gallery catalogue "
                                           "(examples/gallery/translations/kivgallery_en.ts): ")
                + missed.join(QStringLiteral(", ")));
        }
        const QStringList absent = resources.take();
        if (!absent.isEmpty()) {
            failures.append(QStringLiteral("resource paths missing from the gallery "
                                           "(examples/gallery/resources, make_resources.py): ")
                + absent.join(QStringLiteral(", ")));
        }
        const QString failure = failures.join(QStringLiteral("; "));

        // The subsystem becomes a folder name as written; only the demo's name goes through
        // fileStem.
        const QString folder = directory + QLatin1Char('/') + demo.subsystem;
        QDir().mkpath(folder);
        const QString file = folder + QLatin1Char('/') + fileStem(demo.name) + QStringLiteral(".png");
        // The image is null when the demo was not built, and no file is written then. A blank
        // picture is still saved, to be looked at.
        if (!image.isNull())
            image.save(file);
        if (failure.isEmpty()) {
            std::printf("ok   %s/%s\n", qPrintable(demo.subsystem), qPrintable(demo.name));
        } else {
            // Counts the demo once, however many reasons were joined.
            ++failed;
            std::printf("FAIL %s/%s: %s\n", qPrintable(demo.subsystem), qPrintable(demo.name), qPrintable(failure));
        }
    }
    qInstallMessageHandler(g_previousHandler);
    std::printf("%d demos, %d failed; screenshots in %s\n", int(demos.size()), failed,
        qPrintable(QDir(directory).absolutePath()));
    std::fflush(stdout);
    return failed;
}
