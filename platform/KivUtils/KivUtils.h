#pragma once

#include <QFuture>
#include <QFutureInterface>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

class QFont;
class QScreen;
class QWidget;

namespace KivUtils {

// Cuts the text into consecutive pieces, at most maxLines of them, each no
// wider than width in the font (trailing blanks, which stay with their piece,
// not counted). A text that fits in one width gives exactly one piece; one
// that fits in maxLines gives pieces that join back into the text; a longer
// one gives maxLines pieces, the last holding the rest elided at the right.
// Empty text, maxLines < 1 or width < 1 give no piece.
QStringList elideTextToXLines(const QString &text, int maxLines, int width, const QFont &font);

// Device pixel ratio of the screen that shows the widget, else of the primary
// screen; 1 without any screen.
qreal screenDeviceRatio(const QWidget *widget = nullptr);

// Fixes the widget's size at width x height (logical pixels). With
// centerInScreen it is also centred in the available area of the screen: the
// one given, else the widget's own, else the primary screen.
void setDialogFixedSizeInScreen(QWidget *widget, int width, int height, QScreen *screen = nullptr,
                                bool centerInScreen = false);

// The text as it stands between the quotes of a JSON string: quotes,
// backslashes and control characters escaped.
QString toJsonEscaped(const QString &text);

// Message boxes on one old macOS release need a modality fix; nothing to do
// elsewhere.
void dealMac512MsgBoxToModal(QWidget *dialog);

// Worker pool without a thread limit: a task never waits for another one to
// finish, so blocking reads cannot starve each other.
QThreadPool *noThreadCountLimitWorkThreadPool();

// Runs the task once on a worker thread of that pool. With a guard object the
// task is skipped when the guard is destroyed before a worker picks it up; the
// future then ends as cancelled. The task must not touch the guard itself from
// the worker: it hops back to the guard's thread for that.
template <typename Task>
QFuture<std::invoke_result_t<Task>> runInNoThreadCountLimitWorkThreadPool(const QObject *guard,
                                                                          Task task)
{
    using Result = std::invoke_result_t<Task>;
    QFutureInterface<Result> fi;
    fi.reportStarted();
    const QFuture<Result> future = fi.future();
    const bool guarded = guard != nullptr;
    const QPointer<const QObject> guardPtr(guard);
    auto job = std::make_shared<Task>(std::move(task));
    noThreadCountLimitWorkThreadPool()->start([fi, guarded, guardPtr, job]() mutable {
        if (guarded && guardPtr.isNull()) {
            fi.reportCanceled();
            fi.reportFinished();
            return;
        }
        if constexpr (std::is_void_v<Result>) {
            (*job)();
            fi.reportFinished();
        } else {
            const Result result = (*job)();
            fi.reportFinished(&result);
        }
    });
    return future;
}

// A future that ends on a worker thread of that pool after delayMs: with the
// value, or cancelled. Stand-in services answer their queries through it.
template <typename T> QFuture<T> finishOnWorkerLater(T value, int delayMs, bool cancel)
{
    QFutureInterface<T> fi;
    fi.reportStarted();
    const QFuture<T> future = fi.future();
    noThreadCountLimitWorkThreadPool()->start([fi, value = std::move(value), delayMs, cancel]() mutable {
        if (delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(delayMs));
        if (cancel)
            fi.reportCanceled();
        else
            fi.reportResult(value);
        fi.reportFinished();
    });
    return future;
}

} // namespace KivUtils
