#pragma once

#include "core/records/json.h"
#include "core/server/maintenance.h"

namespace core {

/// A prepared request, which a screen starts on itself.
class RequestJob {
public:
    using Callback = std::function<void(const json::Value& reply)>;

    QByteArray method;
    QString url;
    QByteArray body;
    Callback onCallbackSuccess;
    /// Gets a value of no type when the server could not be reached or did not answer in JSON.
    Callback onCallbackFailure;
    bool sendToken = true;
    /// When set, takes in place of `onCallbackFailure` an answer that arrived but is not a JSON object.
    std::function<void()> onUnreadable = {};
    /// Runs after either callback, and also when neither ran.
    std::function<void()> onEnd = {};
    /// A write runs to its end even when the screen that sent it is hidden meanwhile.
    bool writes = false;
    /// Reads what `onCallbackSuccess` will want of a long reply, on the thread that parses it, before the callback.
    Callback prepare = {};

    void run(const scene::Task& task) const;
};

/// The one client of the API server and the support server. It deals with being offline, a refused token and
/// maintenance before a screen's callbacks run. Screens use it through `api::get` and `api::post`.
class ServerCommunication : public QObject, public scene::Single<ServerCommunication> {
    Q_OBJECT

public:
    using Callback = RequestJob::Callback;

    explicit ServerCommunication(const Context& context);

    static RequestJob Send_GET_Request(QString url, Callback onCallbackSuccess, Callback onCallbackFailure,
                                       bool sendToken);
    static RequestJob Send_POST_Request(QString url, QByteArray data, Callback onCallbackSuccess,
                                        Callback onCallbackFailure, bool sendToken);
    static RequestJob Send_Delete_Request(QString url, Callback onCallbackSuccess, Callback onCallbackFailure,
                                          bool sendToken);

    QString apiUrl(const QString& path) const;
    QString supportUrl(const QString& path) const;
    /// The header that proves who is signed in.
    static std::pair<QByteArray, QByteArray> authorization();

    /// Ends the signed-in state now, and loads the sign-in scene after `delay`.
    void Logout(scene::Millis delay = 0ms);

    void PlayClick_Home();

signals:
    /// The server took a write whose screen had been hidden before the reply came: whatever shows the server's
    /// numbers loads them again.
    void written();

private:
    friend class RequestJob;

    void send(const RequestJob& job, const scene::Task& task);
    /// Hands `done` the reply's document, parsed on another thread when the reply is long.
    void read(const RequestJob& job, const device::HttpReply& reply, std::function<void(const json::Value&)> done);
    void receive(const RequestJob& job, const device::HttpReply& reply, const json::Value& document);
    /// What a write's reply does once its screen no longer waits for it.
    RequestJob orphaned(const RequestJob& job);

    const Context& _context;
    Maintenance m_maintainancePanel;
    /// Writes run here rather than on the screen that sent them, so that hiding it does not drop the reply.
    scene::Component _writes;
};

} // namespace core
