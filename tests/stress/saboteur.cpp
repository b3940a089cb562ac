/*
 * Breaks sound replies in a chosen way, and queues the app's requests until a test takes them.
 * Some faults replace the reply outright, while the others parse the body and rewrite its values.
 * The queue, the taker and the Hold given to the app share one Call, and an empty done in it marks
 * the request as dropped.
 */
#include "saboteur.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Walks down to the plain values and keeps the shape around them, except that EmptyLists empties
// each array it reaches.
QJsonValue spoilValue(const QJsonValue& value, Fault fault)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto member : object)
            member = spoilValue(member, fault);
        return object;
    }
    if (value.isArray()) {
        QJsonArray items;
        if (fault != Fault::EmptyLists) {
            for (const auto item : value.toArray())
                items.append(spoilValue(item, fault));
        }
        return items;
    }

    // Null and booleans count as not being strings, so they become "seven" too.
    if (fault == Fault::WrongTypes)
        return value.isString() ? QJsonValue(7) : QJsonValue("seven");
    // The remainder picks the sign, so both occur: 5 leaves 2 and becomes -1e300, 7 leaves 1 and
    // becomes 1e300. A fraction such as 8.5 reads as integer 0 and goes up.
    if (fault == Fault::HugeNumbers && value.isDouble())
        return value.toInteger() % 3 == 2 ? -1e300 : 1e300;
    // Numbers sent as text: "2" becomes forty nines, while "0" and words read as 0 and stay.
    if (fault == Fault::HugeNumbers && value.toString().toDouble() != 0)
        return QString(40, u'9');
    if (fault == Fault::LongTexts && value.isString())
        return QString("<b>Wide & long</b> ").repeated(200);
    return value;
}

} // namespace

const char* nameOf(Fault fault)
{
    // Names stand in the order of the enum. A missing one would still compile and leave a null at
    // the end.
    constexpr std::array<const char*, faultCount> names = {
        "offline",        "dropped",   "HTTP 401",    "HTTP 500",    "HTTP 503",     "empty body", "HTML page",
        "truncated JSON", "null data", "empty lists", "wrong types", "huge numbers", "long texts", "screen left"};
    return names.at(int(fault));
}

device::HttpReply spoil(const device::HttpReply& sound, Fault fault)
{
    switch (fault) {
    case Fault::Offline:
    case Fault::Dropped:
        return {.error = "Connection closed"};
    case Fault::Unauthorized:
        return {401, R"({"status":0,"message":"Unauthenticated"})"};
    case Fault::ServerError:
        return {500, R"({"message":"Server Error"})"};
    case Fault::Maintenance:
        return {503, R"({"message":"Maintenance Mode"})"};
    case Fault::EmptyBody:
        return {200};
    case Fault::HtmlPage:
        return {200, "<html><body>Sign in to this network</body></html>"};
    case Fault::Truncated:
        return {200, sound.body.left(sound.body.size() / 2)};
    // The reply stays sound, because the fault is the back press that Stress::deliver makes first.
    case Fault::ScreenLeft:
        return sound;
    default:
        break;
    }

    // A body that is not a JSON object gives an empty one here, so the app receives "{}".
    QJsonObject reply = QJsonDocument::fromJson(sound.body).object();
    for (auto member = reply.begin(); member != reply.end(); ++member) {
        if (member.key() != "status" && (fault != Fault::NullData || member.key() != "message"))
            *member = fault == Fault::NullData ? QJsonValue() : spoilValue(*member, fault);
    }
    return {sound.status, QJsonDocument(reply).toJson(QJsonDocument::Compact)};
}

Hold Saboteur::send(const device::HttpRequest& request, Done done)
{
    sent.push_back(request);
    const auto call = _queue.emplace_back(std::make_shared<Call>(Call{request, std::move(done)}));
    // Dropping the Hold only empties done. The entry stays queued until takeNext sweeps it out.
    return Hold([call] { call->done = {}; });
}

std::shared_ptr<Saboteur::Call> Saboteur::takeNext()
{
    std::erase_if(_queue, [](const auto& call) { return !call->done; });
    if (_queue.empty())
        return {};
    auto next = std::move(_queue.front());
    _queue.pop_front();
    return next;
}

QString endpointOf(const device::HttpRequest& request)
{
    // A path ending in "/api/v1/teams/index/12?x=1" is captured as "teams/index/12", and the
    // number then becomes "#".
    static const QRegularExpression path("/api/(?:v1/)?([^?]*)");
    static const QRegularExpression id(R"(/-?\d+)");
    const auto match = path.match(request.url);
    return match.hasMatch() ? request.method + ' ' + match.captured(1).replace(id, "/#") : QString();
}
