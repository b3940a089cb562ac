#pragma once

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
