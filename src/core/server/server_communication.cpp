#include "core/server/server_communication.h"

#include "core/server/api.h"
#include "core/server/server_config.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "platform/background.h"

namespace core {
namespace {

constexpr int unauthorized = 401;
constexpr int serviceUnavailable = 503;
/// A reply this long is parsed and read on another thread: a list of ten thousand rows held the window for a tenth of
/// a second. A short one is read at once, which is sooner than a trip through another thread.
constexpr qsizetype readApartFrom = 64 << 10;

template <class Callback, class... Arguments>
void callIfSet(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace

void RequestJob::run(const scene::Task& task) const
{
    ServerCommunication::instance->send(*this, task);
}

ServerCommunication::ServerCommunication(const Context& context)
    : _context(context)
    , m_maintainancePanel(context)
    , _writes(context.stage.clock())
{
    const bool muted = context.device.preferences.number(PreferenceKeys::Sound_ON_OFF) == 1;
    context.device.audio.setMuted(device::Audio::Clip::Click, muted);
}

RequestJob ServerCommunication::Send_GET_Request(QString url, Callback onCallbackSuccess, Callback onCallbackFailure,
                                                 bool sendToken)
{
    return {"GET", std::move(url), {}, std::move(onCallbackSuccess), std::move(onCallbackFailure), sendToken};
}

RequestJob ServerCommunication::Send_POST_Request(QString url, QByteArray data, Callback onCallbackSuccess,
                                                  Callback onCallbackFailure, bool sendToken)
{
    return {"POST",   std::move(url), std::move(data), std::move(onCallbackSuccess), std::move(onCallbackFailure),
            sendToken};
}

RequestJob ServerCommunication::Send_Delete_Request(QString url, Callback onCallbackSuccess, Callback onCallbackFailure,
                                                    bool sendToken)
{
    return {"DELETE", std::move(url), {}, std::move(onCallbackSuccess), std::move(onCallbackFailure), sendToken};
}

QString ServerCommunication::apiUrl(const QString& path) const
{
    return _context.settings.apiBase + ServerConfig::BASE_URL + path;
}

QString ServerCommunication::supportUrl(const QString& path) const
{
    return _context.settings.supportBase + ServerConfig::SUPPORT_URL + path;
}

std::pair<QByteArray, QByteArray> ServerCommunication::authorization()
{
    return {"Authorization", "Bearer " + GameManager::instance->GetToken().toUtf8()};
}

void ServerCommunication::Logout(scene::Millis delay)
{
    GameManager::instance->deleteStoredState();
    _context.scenes.signOut(delay);
}

void ServerCommunication::PlayClick_Home()
{
    _context.device.audio.play(device::Audio::Clip::Click);
}

void ServerCommunication::send(const RequestJob& job, const scene::Task& task)
{
    if (!_context.device.http.reachable()) {
        task.keep(_context.stage.clock().schedule(0ms, task.endingWith([onEnd = job.onEnd] {
            Screen::popup(" No internet connection available");
            callIfSet(onEnd);
        })));
        return;
    }

    device::HttpRequest request{.method = job.method, .url = job.url, .body = job.body};
    request.headers = {{"Content-Type", "application/json"},
                       {"Accept", "application/json"},
                       {"AppVersion", _context.settings.appVersion.toUtf8()}};
    if (job.sendToken)
        request.headers.append(authorization());

    if (!job.writes) {
        task.keep(_context.device.http.send(request, [this, job, task](const device::HttpReply& reply) {
            read(job, reply, task.endingWith([this, job, reply](const json::Value& document) {
                receive(job, reply, document);
                callIfSet(job.onEnd);
            }));
        }));
        return;
    }

    // The server may take a write whatever the user does meanwhile, so its reply is always read. The screen's task
    // keeps only what the screen lent (the overlay, a button); when it has ended, the reply still reaches the state
    // that every screen shows, and a failure is still told.
    const scene::Task write = _writes.begin();
    write.keep(_context.device.http.send(request, [this, job, task, write](const device::HttpReply& reply) {
        read(job, reply, write.endingWith([this, job, task, reply](const json::Value& document) {
            if (!task.running())
                return receive(orphaned(job), reply, document);
            task.end();
            receive(job, reply, document);
            callIfSet(job.onEnd);
        }));
    }));
}

void ServerCommunication::read(const RequestJob& job, const device::HttpReply& reply,
                               std::function<void(const json::Value&)> done)
{
    if (reply.body.size() < readApartFrom)
        return done(json::Value::parse(reply.body));
    offThread(
        [body = reply.body, prepare = job.prepare] {
            const json::Value document = json::Value::parse(body);
            callIfSet(prepare, document);
            return document;
        },
        [done = std::move(done)](json::Value document) {
            done(document);
            dropOffThread(std::move(document));
        });
}

RequestJob ServerCommunication::orphaned(const RequestJob& job)
{
    RequestJob told = job;
    told.onCallbackSuccess = [this](const json::Value& reply) {
        // Status 10: the user is on a break, and nothing was written.
        if (reply.member("status").number() != 1)
            return Screen::popup(api::messageOf(reply));
        if (const QString message = reply.member("message").text().value_or(QString()); !message.trimmed().isEmpty())
            Screen::greenToast(message);
        emit written();
    };
    told.onCallbackFailure = [](const json::Value& reply) { Screen::popup(api::messageOf(reply)); };
    told.onUnreadable = {};
    told.onEnd = {};
    return told;
}

void ServerCommunication::receive(const RequestJob& job, const device::HttpReply& reply, const json::Value& document)
{
    const bool isGet = job.method == "GET";
    m_maintainancePanel.setShown(reply.status == serviceUnavailable);
    if (reply.status == serviceUnavailable && !isGet)
        return;

    if (!reply.connected())
        return isGet ? callIfSet(job.onCallbackFailure, json::Value())
                     : Screen::popup("Server Error!\nPlease try again");

    // With nobody signed in, logging out would only send the same start-up requests again, without end.
    if (reply.status == unauthorized && !(isGet && GameManager::instance->GetToken().isEmpty()))
        return Logout();

    if (reply.body.isEmpty())
        return;

    if (!document.isObject() && job.onUnreadable)
        return job.onUnreadable();
    const auto status = document.member("status").number();
    if (status == 1 || (status == 10 && job.method == "POST"))
        return callIfSet(job.onCallbackSuccess, document);

    if (document.member("message").text() != "Maintenance Mode")
        return callIfSet(job.onCallbackFailure, document);

    const auto timeOf = [&](const char* key) { return document.member("data").member(key).text().value_or(QString()); };
    m_maintainancePanel.ShowMaintenancePopup(timeOf("current_time"), timeOf("upcoming_online_time"));
}

} // namespace core
