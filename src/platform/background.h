#pragma once

#include "platform/memory.h"

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <type_traits>

/// Runs `work` on a thread of `pool`; its result comes through the future.
template <class Work>
QFuture<std::invoke_result_t<Work>> inBackground(Work work, QThreadPool& pool = *QThreadPool::globalInstance())
{
    using Result = std::invoke_result_t<Work>;
    const auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    QFuture<Result> future = promise->future();
    pool.start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

/// Runs `work` on a thread of the pool, then hands its result to `done` on the GUI thread. The result is posted back
/// by hand rather than through a future's continuation with a context object: with Qt 6.4 that continuation now and
/// then crashed on an empty promise (`QPromise::start`).
template <class Work, class Done>
void offThread(Work work, Done done)
{
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done = std::move(done), result = work()]() mutable { done(result); },
            Qt::QueuedConnection);
    });
}

/// Keeps what `dropOffThread` was given until the list that it was read for has been drawn.
void dropSoonOffThread(std::shared_ptr<void> kept);

/// Lets a thread of the pool take `value` apart: for the document or the records of a long reply, that took as long as
/// reading them. What they held then goes back to the system: a reply of 10,000 matches left some 55 MB free in the
/// heaps, under the rows that the list keeps, until the next screen came to rest. Both wait a second, until the
/// frames in which the rows arrive have been drawn: taken apart at once, the document's frees and the trim that
/// follows held the C library's heaps while the GUI thread built the rows' delegates, which then waited up to 16 ms
/// for a heap at a time, and took processors from it on a busy machine.
template <class Value>
void dropOffThread(Value value)
{
    dropSoonOffThread(std::make_shared<Value>(std::move(value)));
}
