#pragma once

#include "platform/device/http.h"

#include <deque>
#include <memory>

enum class Fault {
    Offline,
    Dropped,
    Unauthorized,
    ServerError,
    Maintenance,
    EmptyBody,
    HtmlPage,
    Truncated,
    NullData,
    EmptyLists,
    WrongTypes,
    HugeNumbers,
    LongTexts,
    /// The user presses the back key while the reply is on its way.
    ScreenLeft,
};
inline constexpr int faultCount = int(Fault::ScreenLeft) + 1;

const char* nameOf(Fault fault);

/// What becomes of a sound reply.
device::HttpReply spoil(const device::HttpReply& sound, Fault fault);

/// A transport that only queues what the app sends, so that a test can answer one request at a time, in order.
class Saboteur : public device::Http {
public:
    struct Call {
        device::HttpRequest request;
        /// Empty once the app has dropped the request.
        Done done;
    };

    bool reachable() const override { return !goesOffline || !goesOffline(); }
    Hold send(const device::HttpRequest& request, Done done) override;
    Hold download(const QString& url, const QString&, std::function<void(double)>, Done done) override
    {
        return send({.url = url}, std::move(done));
    }

    /// Null when nothing waits.
    std::shared_ptr<Call> takeNext();

    /// Asked before each request to the two servers.
    std::function<bool()> goesOffline;
    /// Everything sent, dropped or not.
    std::vector<device::HttpRequest> sent;

private:
    std::deque<std::shared_ptr<Call>> _queue;
};

/// "GET teams/index/#" for a request to one of the two servers; empty for a picture or a document.
QString endpointOf(const device::HttpRequest& request);
