#include "AsyncFuture.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThread>

#include <memory>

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
    const auto contextGone = std::make_shared<QMetaObject::Connection>();
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, guarded, guard, contextGone, handler = std::move(handler)] {
                         // The handler may destroy the context; the watcher
                         // must outlive this call, so it goes later.
                         QObject::disconnect(*contextGone);
                         watcher->disconnect();
                         watcher->deleteLater();
                         if (guarded && guard.isNull())
                             return;
                         handler(watcher->future().isCanceled());
                     });
    if (guarded)
        *contextGone = QObject::connect(context, &QObject::destroyed, watcher, [watcher] { delete watcher; });
    watcher->setFuture(future);
    if (guarded && context->thread() != watcher->thread())
        watcher->moveToThread(context->thread());
}

} // namespace AsyncFuture::detail
