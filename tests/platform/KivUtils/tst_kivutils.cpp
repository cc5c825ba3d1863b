#include "CommonEventFilter.h"
#include "KivAction.h"
#include "KivUtils.h"
#include "KivUtilsHelper.h"
#include "MessageCapture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <atomic>

class TestKivUtils : public QObject
{
    Q_OBJECT

private slots:
    void elideTextToXLines_data();
    void elideTextToXLines();
    void elideGivesNothingForEmptyInput_data();
    void elideGivesNothingForEmptyInput();
    void rgbToGrayKeepsSizeAndAlpha();
    void rgbToGrayLeavesNullPixmap();
    void workerPoolRunsTaskOnceOffGuiThread();
    void workerPoolReturnsValue();
    void workerPoolSkipsTaskOfDestroyedGuard();
    void workerPoolHasNoThreadLimit();
    void commonEventFilterSeesEvents();
    void setDialogFixedSizeInScreen();
    void screenDeviceRatioFollowsScreen();
    void kivActionTrigger();
};

static const QString kLongText = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the teacher explains "
    "the lesson to the whole class and everybody takes careful notes");

void TestKivUtils::elideTextToXLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits") << QStringLiteral("Short text") << 2 << 400 << false;
    QTest::newRow("fits-one-line-max") << QStringLiteral("Short text") << 1 << 400 << false;
    QTest::newRow("long-two-lines") << kLongText << 2 << 120 << true;
    QTest::newRow("long-three-lines") << kLongText << 3 << 150 << true;
    QTest::newRow("long-one-line") << kLongText << 1 << 120 << true;
    QTest::newRow("long-enough-lines") << kLongText << 20 << 150 << false;
    QTest::newRow("one-long-word") << QString(80, QLatin1Char('w')) << 2 << 100 << true;
}

void TestKivUtils::elideTextToXLines()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(int, width);
    QFETCH(bool, cut);

    QFont font = QApplication::font();
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const QStringList pieces = KivUtils::elideTextToXLines(text, maxLines, width, font);

    QVERIFY(!pieces.isEmpty());
    QVERIFY(pieces.size() <= maxLines);
    for (const QString &piece : pieces) {
        QVERIFY2(metrics.horizontalAdvance(piece.trimmed()) <= width, qPrintable(piece));
        QVERIFY(!piece.isEmpty());
    }
    const QString ellipsis(QChar(0x2026));
    if (cut) {
        QCOMPARE(pieces.size(), maxLines);
        QVERIFY2(pieces.last().endsWith(ellipsis), qPrintable(pieces.last()));
        // Every piece before the last is the text's own next stretch.
        QVERIFY(text.startsWith(pieces.mid(0, maxLines - 1).join(QString())));
    } else {
        QCOMPARE(pieces.join(QString()), text);
        if (metrics.horizontalAdvance(text) <= width)
            QCOMPARE(pieces.size(), 1);
        else
            QVERIFY(pieces.size() > 1);
    }
}

void TestKivUtils::elideGivesNothingForEmptyInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("width");

    QTest::newRow("empty-text") << QString() << 2 << 100;
    QTest::newRow("no-lines") << kLongText << 0 << 100;
    QTest::newRow("no-width") << kLongText << 2 << 0;
    QTest::newRow("negative-width") << kLongText << 2 << -5;
}

void TestKivUtils::elideGivesNothingForEmptyInput()
{
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(int, width);
    QVERIFY(KivUtils::elideTextToXLines(text, maxLines, width, QApplication::font()).isEmpty());
}

void TestKivUtils::rgbToGrayKeepsSizeAndAlpha()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 200 - 50 * y, 30 + 10 * x, 255 - 60 * y));
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2.0);
    // What the pixmap holds after its own (premultiplied) storage rounded it.
    const QImage stored = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);

    KivUtilsHelper::rgbToGray(pixmap);

    QCOMPARE(pixmap.size(), QSize(6, 4));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QImage gray = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x) {
            const QRgb before = stored.pixel(x, y);
            const QRgb after = gray.pixel(x, y);
            QCOMPARE(qAlpha(after), qAlpha(image.pixel(x, y)));
            QCOMPARE(qRed(after), qGreen(after));
            QCOMPARE(qGreen(after), qBlue(after));
            // Premultiplied storage rounds translucent channels in steps of 255 / alpha.
            QVERIFY(qAbs(qRed(after) - qGray(before)) <= 255 / qAlpha(before) + 1);
        }
    }
}

void TestKivUtils::rgbToGrayLeavesNullPixmap()
{
    QPixmap pixmap;
    KivUtilsHelper::rgbToGray(pixmap);
    QVERIFY(pixmap.isNull());
}

void TestKivUtils::workerPoolRunsTaskOnceOffGuiThread()
{
    QObject guard;
    std::atomic<int> runs{0};
    std::atomic<QThread *> ranOn{nullptr};
    QFuture<void> future = KivUtils::runInNoThreadCountLimitWorkThreadPool(&guard, [&] {
        ++runs;
        ranOn = QThread::currentThread();
    });
    future.waitForFinished();
    QVERIFY(!future.isCanceled());
    QCOMPARE(runs.load(), 1);
    QVERIFY(ranOn.load() != nullptr);
    QVERIFY(ranOn.load() != QThread::currentThread());
    QTest::qWait(20);
    QCOMPARE(runs.load(), 1);
}

void TestKivUtils::workerPoolReturnsValue()
{
    QFuture<QByteArray> future =
        KivUtils::runInNoThreadCountLimitWorkThreadPool(nullptr, [] { return QByteArray("read"); });
    QCOMPARE(future.result(), QByteArray("read"));
}

void TestKivUtils::workerPoolSkipsTaskOfDestroyedGuard()
{
    // Whether a worker picks a task up before or after its guard goes is a
    // race; either way a task runs exactly when its future is not cancelled.
    constexpr int kTasks = 50;
    std::atomic<bool> ran[kTasks] = {};
    QList<QFuture<void>> futures;
    for (int i = 0; i < kTasks; ++i) {
        auto *guard = new QObject;
        futures.append(KivUtils::runInNoThreadCountLimitWorkThreadPool(guard, [&ran, i] { ran[i] = true; }));
        delete guard;
    }
    for (int i = 0; i < kTasks; ++i) {
        futures[i].waitForFinished();
        QCOMPARE(ran[i].load(), !futures[i].isCanceled());
    }
}

void TestKivUtils::workerPoolHasNoThreadLimit()
{
    // Tasks that wait for each other deadlock in a bounded pool.
    const int count = QThread::idealThreadCount() * 2 + 4;
    QSemaphore started;
    QSemaphore allStarted;
    QList<QFuture<bool>> futures;
    for (int i = 0; i < count; ++i) {
        futures.append(KivUtils::runInNoThreadCountLimitWorkThreadPool(nullptr, [&, count] {
            started.release();
            if (started.available() >= count)
                allStarted.release(count);
            return allStarted.tryAcquire(1, 10000);
        }));
    }
    for (QFuture<bool> &future : futures)
        QVERIFY(future.result());
}

namespace {
class ResizeCounter : public QWidget
{
public:
    int resizes = 0;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ++resizes;
        QWidget::resizeEvent(event);
    }
};
} // namespace

void TestKivUtils::commonEventFilterSeesEvents()
{
    ResizeCounter widget;
    widget.resize(100, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    int sawWidth = -1;
    auto *filter = new CommonEventFilter(&widget, QEvent::Resize,
                                         [](QObject *, QEvent *event) {
                                             return static_cast<QResizeEvent *>(event)->size().width() != 150;
                                         });
    QCOMPARE(filter->parent(), &widget);
    QSignalSpy spy(filter, &CommonEventFilter::eventTriggred);
    connect(filter, &CommonEventFilter::eventTriggred, this, [&] { sawWidth = widget.width(); });

    const int before = widget.resizes;
    widget.resize(200, 120);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QObject *>(), &widget);
    QCOMPARE(sawWidth, 200);
    QCOMPARE(widget.resizes, before + 1);

    // Rejected by the predicate: no signal, but the widget still gets it.
    widget.resize(150, 120);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(widget.resizes, before + 2);

    // Other event types are ignored.
    widget.move(10, 10);
    widget.setWindowTitle(QStringLiteral("moved"));
    QCOMPARE(spy.count(), 1);

    // Without a predicate every event of the type counts.
    CommonEventFilter all(&widget, QEvent::Resize);
    QSignalSpy allSpy(&all, &CommonEventFilter::eventTriggred);
    widget.resize(160, 130);
    QCOMPARE(allSpy.count(), 1);
    QCOMPARE(spy.count(), 2);
}

void TestKivUtils::setDialogFixedSizeInScreen()
{
    QWidget dialog;
    KivUtils::setDialogFixedSizeInScreen(&dialog, 500, 300, nullptr, false);
    QCOMPARE(dialog.minimumSize(), QSize(500, 300));
    QCOMPARE(dialog.maximumSize(), QSize(500, 300));
    QCOMPARE(dialog.size(), QSize(500, 300));

    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    KivUtils::setDialogFixedSizeInScreen(&dialog, 320, 200, screen, true);
    QCOMPARE(dialog.size(), QSize(320, 200));
    QCOMPARE(dialog.geometry().center(), screen->availableGeometry().center());

    MessageCapture capture;
    KivUtils::setDialogFixedSizeInScreen(nullptr, 10, 10);
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("setDialogFixedSizeInScreen: no widget")));
}

void TestKivUtils::screenDeviceRatioFollowsScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(KivUtils::screenDeviceRatio(nullptr), screen->devicePixelRatio());
    QWidget widget;
    widget.show();
    QCOMPARE(KivUtils::screenDeviceRatio(&widget), widget.screen()->devicePixelRatio());
}

void TestKivUtils::kivActionTrigger()
{
    KivAction action(QStringLiteral("Pen"));
    action.setToolTip(QStringLiteral("Draw"));
    QCOMPARE(action.getText(), QStringLiteral("Pen"));
    QCOMPARE(action.getToolTip(), QStringLiteral("Draw"));
    QSignalSpy triggered(&action, &KivAction::triggered);
    QSignalSpy toggled(&action, &KivAction::toggled);

    // Not checkable: the state never changes.
    action.triggerAction(true);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!action.isChecked());
    QCOMPARE(toggled.count(), 0);

    action.setCheckable(true);
    action.triggerAction(true);
    QVERIFY(action.isChecked());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(triggered.last().at(0).toBool(), true);

    action.setEnabled(false);
    action.triggerAction(false);
    QCOMPARE(triggered.count(), 2);
    QVERIFY(action.isChecked());

    action.setEnabled(true);
    action.setCheckable(false);
    QVERIFY(!action.isChecked());
    QCOMPARE(toggled.count(), 2);
}

QTEST_MAIN(TestKivUtils)
#include "tst_kivutils.moc"
