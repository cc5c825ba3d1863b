#pragma once

#include <QFuture>
#include <QFutureInterface>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Deferred futures and context-bound continuations over QFutureInterface.
//
// A Deferred is a shared handle: copies complete one and the same future, and
// once the last copy of an unfinished deferred goes away its future ends as
// cancelled, so nobody waits on a result that can never come.
//
// observe(future).subscribe(context, onCompleted, onCanceled) runs exactly one
// of the two handlers, at most once, always from the event loop of the
// context's thread (also when the future had already finished), and never
// once the context is destroyed. A null context runs the handler from the
// event loop of the thread that called subscribe, with no lifetime guard.
namespace AsyncFuture {

namespace detail {

// Finishes the future once, either as completed or as cancelled.
class DeferredCore
{
public:
    explicit DeferredCore(QFutureInterfaceBase &fi);
    ~DeferredCore();
    DeferredCore(const DeferredCore &) = delete;
    DeferredCore &operator=(const DeferredCore &) = delete;

    // Claims the right to finish; true for the first caller only.
    bool claim();
    void cancel();

private:
    QFutureInterfaceBase &m_fi;
    std::atomic<bool> m_done { false };
};

template <typename T> struct DeferredState {
    QFutureInterface<T> fi;
    DeferredCore core { fi };
};

// Calls handler(canceled) once the future has finished, from the event loop
// of the context's thread, unless the context is gone by then.
void watch(const QFuture<void> &future, const QObject *context, std::function<void(bool canceled)> handler);

} // namespace detail

template <typename T = void> class Deferred
{
public:
    Deferred() : d(std::make_shared<detail::DeferredState<T>>()) { }

    QFuture<T> future() const { return d->fi.future(); }

    bool isFinished() const { return d->fi.isFinished(); }

    template <typename U = T, std::enable_if_t<std::is_void_v<U>, int> = 0> void complete()
    {
        if (d->core.claim())
            d->fi.reportFinished();
    }

    template <typename U = T, std::enable_if_t<!std::is_void_v<U>, int> = 0> void complete(const U &value)
    {
        if (d->core.claim())
            d->fi.reportFinished(&value);
    }

    void cancel() { d->core.cancel(); }

private:
    std::shared_ptr<detail::DeferredState<T>> d;
};

template <typename T = void> Deferred<T> deferred()
{
    return Deferred<T>();
}

template <typename T> class Observable
{
public:
    explicit Observable(QFuture<T> future) : m_future(std::move(future)) { }

    QFuture<T> future() const { return m_future; }

    // onCompleted takes nothing or, for a future with a value, the value.
    template <typename OnCompleted>
    void subscribe(const QObject *context, OnCompleted onCompleted, std::function<void()> onCanceled = {}) const
    {
        const QFuture<T> future = m_future;
        detail::watch(QFuture<void>(future), context,
            [future, onCompleted = std::move(onCompleted), onCanceled = std::move(onCanceled)](bool canceled) mutable {
                // A future that finished without its value counts as cancelled.
                if constexpr (!std::is_void_v<T>)
                    canceled = canceled || future.resultCount() == 0;
                if (canceled) {
                    if (onCanceled)
                        onCanceled();
                } else if constexpr (std::is_invocable_v<OnCompleted, T>) {
                    onCompleted(future.result());
                } else {
                    onCompleted();
                }
            });
    }

private:
    QFuture<T> m_future;
};

template <typename T> Observable<T> observe(const QFuture<T> &future)
{
    return Observable<T>(future);
}

template <typename T> Observable<T> observe(const Deferred<T> &deferred)
{
    return Observable<T>(deferred.future());
}

} // namespace AsyncFuture

// The future type the sibling libraries hand out; continuations bind to it
// through AsyncFuture::observe.
namespace kiv_async {

template <typename T> using Future = QFuture<T>;

} // namespace kiv_async
