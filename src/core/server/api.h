#pragma once

#include "core/records/user.h"
#include "core/server/server_communication.h"
#include "core/server/server_config.h"
#include "core/shell/overlay.h"

#include <utility>

/// Typed requests. A screen starts one on itself:
///
///     start(api::post<Reply>(ServerConfig::KEY_X, request).holding(loading()).holding(button).then(...));
namespace api {

/// The path with each value appended as a segment.
template <class... Segments>
QString path(const QString& start, const Segments&... segments)
{
    return (start + ... + QString("/%1").arg(segments));
}

/// The path with the ready "key=value" pieces as its query. Nothing is escaped.
QString query(const QString& path, const QStringList& pieces);

/// The reply's message, or a general sentence when it has none.
QString messageOf(const json::Value& reply);

/// All of a request that does not depend on the type of its reply.
struct Call {
    QByteArray method;
    QString path;
    QByteArray body = {};
    bool support = false;
    bool sendToken = true;
    std::vector<Hold> holds = {};
    /// Gets what `read` made of the reply, or null when it was not read ahead.
    std::function<void(const json::Value&, void* record)> success = {};
    /// Reads the reply's record, on the thread that parses a long reply.
    std::function<std::shared_ptr<void>(const json::Value&)> read = {};
    std::function<void(const core::BreakTime&)> onBreak = {};
    std::function<void(const QString&)> failure = core::Screen::popup;
    std::function<void()> onEnd = {};
    std::function<void()> unreadable = {};
    bool needsData = false;
    bool breakSucceeds = false;
    bool readsOnly = false;

    void run(const scene::Task& task);
};

template <class Reply>
class [[nodiscard]] Request {
public:
    explicit Request(Call call)
        : _call(std::move(call))
    {
    }

    Request& withoutToken() { return set(_call.sendToken, false); }
    Request& onSupportServer() { return set(_call.support, true); }
    /// A POST that changes nothing on the server. Like a GET, and unlike a write, it ends when its screen is hidden.
    Request& readsOnly() { return set(_call.readsOnly, true); }
    /// A success without `data` counts as a failure.
    Request& needingData() { return set(_call.needsData, true); }

    /// Takes the overlay, a button or a list, and gives it back however the request ends, before any callback runs.
    template <class Holdable>
    Request& holding(Holdable& holdable)
    {
        return holding(holdable.hold());
    }
    Request& holding(Hold hold)
    {
        _call.holds.push_back(std::move(hold));
        return *this;
    }

    /// Status 1.
    template <class Callback>
    Request& then(Callback callback)
    {
        _call.read = [](const json::Value& reply) -> std::shared_ptr<void> {
            return std::make_shared<Reply>(json::read<Reply>(reply));
        };
        // Not through `?:`, whose one result would be a copy of the record read ahead: for a long list, a copy made
        // and freed on the GUI thread.
        return set(_call.success, [callback = std::move(callback)](const json::Value& reply, void* record) {
            if (record)
                callback(std::as_const(*static_cast<Reply*>(record)));
            else
                callback(json::read<Reply>(reply));
        });
    }
    /// Status 1, with what `shape` makes of the record, such as a list's rows: made where a long reply is read, off
    /// the GUI thread, as turning 10,000 records into rows took the GUI thread 9 to 17 ms in the frame that drew the
    /// first of them. `shape` reads only the record it is given, and `callback` may take what it makes apart.
    template <class Shape, class Callback>
    Request& then(Shape shape, Callback callback)
    {
        using Shaped = std::invoke_result_t<Shape, Reply>;
        _call.read = [shape](const json::Value& reply) -> std::shared_ptr<void> {
            return std::make_shared<Shaped>(shape(json::read<Reply>(reply)));
        };
        return set(_call.success,
                   [shape, callback = std::move(callback)](const json::Value& reply, void* record) mutable {
                       if (record) {
                           callback(*static_cast<Shaped*>(record));
                       } else {
                           Shaped shaped = shape(json::read<Reply>(reply));
                           callback(shaped);
                       }
                   });
    }
    /// Status 10: the user is on a break.
    Request& onBreak(std::function<void(const core::BreakTime&)> callback)
    {
        return set(_call.onBreak, std::move(callback));
    }
    /// Status 10 reaches `then` as well.
    Request& evenOnBreak() { return set(_call.breakSucceeds, true); }

    /// In place of the popup with the reply's message.
    Request& orElse(std::function<void(const QString& message)> callback)
    {
        return set(_call.failure, std::move(callback));
    }
    Request& silently() { return set(_call.failure, nullptr); }
    /// In place of the failure, for an answer that is not JSON at all.
    Request& whenUnreadable(std::function<void()> callback) { return set(_call.unreadable, std::move(callback)); }
    /// Runs last, whichever way the request ended, unless its task was ended first.
    Request& finally(std::function<void()> callback) { return set(_call.onEnd, std::move(callback)); }

    void run(const scene::Task& task) { _call.run(task); }

private:
    template <class Field, class Value>
    Request& set(Field& field, Value&& value)
    {
        field = std::forward<Value>(value);
        return *this;
    }

    Call _call;
};

template <class Reply>
Request<Reply> get(const QString& path)
{
    return Request<Reply>({"GET", path});
}

template <class Reply>
Request<Reply> post(const QString& path)
{
    return Request<Reply>({"POST", path});
}

template <class Reply>
Request<Reply> post(const QString& path, const json::Record auto& record)
{
    return Request<Reply>({"POST", path, json::write(record)});
}

template <class Reply>
Request<Reply> remove(const QString& path)
{
    return Request<Reply>({"DELETE", path});
}

} // namespace api
