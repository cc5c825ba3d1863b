#include "AsyncFuture.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThread>

namespace AsyncFuture::detail {

DeferredCore::DeferredCore(QFutureInterfaceBase &fi) : m_fi(fi)
{
    m_fi.reportStarted();
}

DeferredCore::~DeferredCore()
{
    cancel();
}

bool DeferredCore::claim()
{
    return !m_done.exchange(true);
}

void DeferredCore::cancel()
{
    if (!claim())
        return;
    m_fi.reportCanceled();
    m_fi.reportFinished();
}

void watch(const QFuture<void> &future, const QObject *context,
           std::function<void(bool canceled)> handler)
{
    // The watcher lives on the context's thread: QFutureWatcher delivers its
    // signals through posted events, so the handler never runs inside
    // subscribe, even for a future that has already finished.
    auto *watcher = new QFutureWatcher<void>;
    const bool guarded = context != nullptr;
    const QPointer<const QObject> guard(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, guarded, guard, handler = std::move(handler)] {
                         watcher->disconnect();
                         watcher->deleteLater();
                         if (guarded && guard.isNull())
                             return;
                         handler(watcher->future().isCanceled());
                     });
    if (guarded)
        QObject::connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
    watcher->setFuture(future);
    if (guarded && context->thread() != watcher->thread())
        watcher->moveToThread(context->thread());
}

} // namespace AsyncFuture::detail
