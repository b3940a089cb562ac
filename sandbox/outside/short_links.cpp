#include "base/secrets.h"
#include "http/html.h"
#include "routes.h"

namespace sandbox {
namespace {

QJsonObject parametersOfLink(const Call& call)
{
    return parseObject(
        call.db.rowOr("Link not found.", "SELECT parameters FROM links WHERE id = ?", {call.arguments[0]})
            .bytes("parameters"));
}

Reply createLink(const Call& call)
{
    require(!parseObject(call.request.content).value("canonical_identifier").toString().isEmpty(),
            "The field \"canonical_identifier\" is required.");
    const QString id = randomCode(8);
    call.db.run("INSERT INTO links VALUES (?, ?)", {id, call.request.content});
    return json({{"id", id}, {"url", call.url("/links/" + id)}});
}

Reply followLink(const Call& call)
{
    const QJsonObject parameters = parametersOfLink(call);
    return html::pageToApp(call.host, parameters["title"].toString("Fantasy Vornik"),
                           parameters["description"].toString(), "fantasyvornik://open?link=" + call.arguments[0]);
}

Reply showParameters(const Call& call)
{
    return json(parametersOfLink(call));
}

} // namespace

void addShortLinkRoutes(Router& router)
{
    router.services.post("links", createLink);
    router.pages.get("links/{}", followLink);
    router.services.get("links/{}/parameters", showParameters);
}

} // namespace sandbox
