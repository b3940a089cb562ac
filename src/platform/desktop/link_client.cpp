/*
 * Makes short links and resolves opened ones through the link service's HTTP interface. An opened
 * link passes from `receive`, which puts its id in `_waiting`, to `resolveNext`, which asks the
 * service about the first id, and on to `deliver`, which tells the listener and starts the next.
 * The queue moves only while a listener is alive, so the launch link, received in the constructor,
 * waits there for the first `listen`.
 */
#include "platform/desktop/link_client.h"

#include "platform/desktop/call.h"
#include "platform/desktop/json_reply.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrlQuery>

using device::LinkContent;
using device::LinkProperties;

namespace desktop {
namespace {

constexpr auto notSetUp = "No link service is set up.";
constexpr auto notUnderstood = "The link service's reply was not understood.";

/// Empty unless the link is one of this service. The id becomes part of a path, so it has to be a plain word.
QString idIn(const QString& link)
{
    // `\A` and `\z` bind the whole text, where `$` would let a trailing newline through. `aB_1`
    // passes, while `a/b`, an empty id or one of 65 characters does not.
    static const QRegularExpression word(R"(\A[A-Za-z0-9_-]{1,64}\z)");
    const QUrl url(link);
    const QString id = QUrlQuery(url).queryItemValue("link");
    return url.scheme() == "fantasyvornik" && url.host() == "open" && word.match(id).hasMatch() ? id : QString();
}

QJsonObject toJson(const QMap<QString, QString>& texts)
{
    QJsonObject object;
    for (const auto& [key, text] : texts.asKeyValueRange())
        object[key] = text;
    return object;
}

QMap<QString, QString> textsIn(const QJsonValue& value)
{
    QMap<QString, QString> texts;
    // A value that is not an object gives an empty map, and an entry that is not a string gives an
    // empty text.
    for (const QString& key : value.toObject().keys())
        texts[key] = value[key].toString();
    return texts;
}

QJsonObject toJson(const LinkContent& content, const LinkProperties& properties)
{
    return {{"canonical_identifier", content.canonicalIdentifier},
            {"title", content.title},
            {"description", content.description},
            {"content_index_mode", content.contentIndexMode},
            {"metadata", toJson(content.metadata)},
            {"tags", QJsonArray::fromStringList(properties.tags)},
            {"feature", properties.feature},
            {"channel", properties.channel},
            {"stage", properties.stage},
            {"control_params", toJson(properties.controlParameters)}};
}

LinkContent contentIn(const QJsonObject& link)
{
    return {link["canonical_identifier"].toString(), link["title"].toString(), link["description"].toString(),
            link["content_index_mode"].toInt(), textsIn(link["metadata"])};
}

LinkProperties propertiesIn(const QJsonObject& link)
{
    return {link["tags"].toVariant().toStringList(), link["feature"].toString(), link["channel"].toString(),
            link["stage"].toString(), textsIn(link["control_params"])};
}

QString failureOf(const device::HttpReply& reply)
{
    return reply.error.isEmpty() ? notUnderstood : reply.error;
}

} // namespace

// The base is kept without its last slash, since `resolveNext` adds one: `links/` and `links` both
// lead to `links/aB_1/parameters`.
LinkClient::LinkClient(device::Http& http, device::System& system, const QString& base)
    : _http(http)
    , _base(base.endsWith('/') ? base.chopped(1) : base)
{
    receive(system.launchLink());
    connect(&system, &device::System::linkReceived, this, &LinkClient::receive);
}

Hold LinkClient::createShortLink(const LinkContent& content, const LinkProperties& properties, Created done)
{
    if (_base.isEmpty())
        return answerSoon(std::bind_front(std::move(done), QString(), notSetUp));

    return _http.send({.method = "POST",
                       .url = _base,
                       .headers = {{"Content-Type", "application/json"}},
                       .body = QJsonDocument(toJson(content, properties)).toJson(QJsonDocument::Compact)},
                      [done = std::move(done)](const device::HttpReply& reply) {
                          // Success is judged by the `url` in the reply alone, so `done` gets
                          // either a link or an error text, never both.
                          const QString url = jsonIn(reply).value("url").toString();
                          done(url, url.isEmpty() ? failureOf(reply) : QString());
                      });
}

Hold LinkClient::listen(Opened opened)
{
    // The returned Hold owns the listener and `_listener` only watches it, so letting go of the
    // Hold ends the listening. A later `listen` takes the place of an earlier one.
    const auto listener = std::make_shared<Opened>(std::move(opened));
    _listener = listener;
    resolveNext();
    return Hold([listener] {});
}

void LinkClient::receive(const QString& link)
{
    if (const QString id = idIn(link); !id.isEmpty()) {
        _waiting << id;
        resolveNext();
    }
}

// One link at a time, so that the one opened last has the last word.
void LinkClient::resolveNext()
{
    if (_request || _waiting.isEmpty() || _listener.expired())
        return;
    const auto done = std::bind_front(&LinkClient::deliver, this);
    // Without a service the answer still goes through `deliver`, so the id leaves the queue and
    // the listener gets the reason.
    _request = _base.isEmpty() ? answerSoon(std::bind_front(done, device::HttpReply{.error = notSetUp}))
                               : _http.send({.url = _base + '/' + _waiting.first() + "/parameters"}, done);
}

void LinkClient::deliver(const device::HttpReply& reply)
{
    // Released first, because a set `_request` keeps `resolveNext` from starting another.
    _request.release();
    // The id is removed before the callback, which may itself call `listen` and so start on the
    // next one. With no listener left the id stays, to be asked about again after the next
    // `listen`.
    if (const auto opened = _listener.lock()) {
        _waiting.removeFirst();
        const QJsonObject link = jsonIn(reply);
        (*opened)(contentIn(link), propertiesIn(link), link.isEmpty() ? failureOf(reply) : QString());
    }
    resolveNext();
}

} // namespace desktop
