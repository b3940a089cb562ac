#include "core/server/api.h"

#include "core/state/constants.h"
#include "platform/background.h"

namespace api {

using core::ServerCommunication;

QString query(const QString& path, const QStringList& pieces)
{
    return pieces.isEmpty() ? path : path + '?' + pieces.join('&');
}

QString messageOf(const json::Value& reply)
{
    const QString message = reply.member("message").text().value_or(QString());
    return message.trimmed().isEmpty() ? Constants::MSG_UNEXPECTED_ERROR : message;
}

void Call::run(const scene::Task& task)
{
    for (Hold& hold : holds)
        task.keep(std::move(hold));

    const auto failed = [failure = failure](const json::Value& reply) {
        if (failure)
            failure(messageOf(reply));
    };
    // Where a long reply's record is left by the thread that reads it.
    const auto record = std::make_shared<std::shared_ptr<void>>();
    const auto passed = [failed, success = success, onBreak = onBreak, needsData = needsData,
                         breakSucceeds = breakSucceeds, record](const json::Value& reply) {
        const json::Value data = reply.member("data");
        if (reply.member("status").number() != 1 && !breakSucceeds) {
            if (onBreak)
                onBreak(json::read<core::BreakTime>(data));
        } else if (needsData && !data.isObject() && !data.isArray()) {
            failed({});
        } else if (success) {
            success(reply, record->get());
            if (*record)
                dropOffThread(std::exchange(*record, {}));
        }
    };

    const ServerCommunication& server = *ServerCommunication::instance;
    const QString url = support ? server.supportUrl(path) : server.apiUrl(path);
    auto job = method == "GET" ? ServerCommunication::Send_GET_Request(url, passed, failed, sendToken)
        : method == "POST"     ? ServerCommunication::Send_POST_Request(url, body, passed, failed, sendToken)
                               : ServerCommunication::Send_Delete_Request(url, passed, failed, sendToken);
    job.writes = method != "GET" && !readsOnly;
    job.onEnd = onEnd;
    job.onUnreadable = unreadable;
    if (read)
        job.prepare = [read = read, record](const json::Value& reply) { *record = read(reply); };
    job.run(task);
}

} // namespace api
