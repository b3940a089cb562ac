#include "http/router.h"

#include "http/html.h"

namespace sandbox {
namespace {

QStringList segmentsOf(const QString& path)
{
    return path.split('/', Qt::SkipEmptyParts);
}

std::optional<QStringList> argumentsOf(const QStringList& segments, const QStringList& pattern)
{
    if (segments.size() != pattern.size())
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < segments.size(); ++i) {
        if (pattern[i] == "{}")
            arguments += segments[i];
        else if (pattern[i] != segments[i])
            return std::nullopt;
    }
    return arguments;
}

template <HttpStatus status>
Reply refuseWith(const QString& message)
{
    return refused(message, status);
}

} // namespace

Area::Area(const QString& prefix, Access access, Refuse refuse)
    : access(access)
    , refuse(refuse)
    , _prefix(prefix)
{
}

void Area::add(const QByteArray& method, const QString& path, Handler handler)
{
    _routes.push_back({method, segmentsOf(_prefix + path), std::move(handler)});
}

std::optional<Area::Match> Area::find(const Request& request) const
{
    const QStringList segments = segmentsOf(request.path);
    for (const Route& route : _routes) {
        if (route.method != request.method)
            continue;
        if (const auto arguments = argumentsOf(segments, route.segments))
            return Match{*this, route.handler, *arguments};
    }
    return std::nullopt;
}

Router::Router()
    : api("/api/v1/", Area::Access::SignedIn, refuseWith<HttpStatus::Ok>)
    , guestApi("/api/v1/", Area::Access::Guest, refuseWith<HttpStatus::Ok>)
    , support("/api/", Area::Access::SignedIn, refuseWith<HttpStatus::Ok>)
    , documents("/documents/", Area::Access::SignedIn, refuseWith<HttpStatus::NotFound>)
    , pages("/", Area::Access::Outside, html::errorPage)
    , services("/", Area::Access::Outside, refuseWith<HttpStatus::BadRequest>)
{
}

std::optional<Area::Match> Router::find(const Request& request) const
{
    for (const Area* area : {&api, &guestApi, &support, &documents, &pages, &services}) {
        if (auto match = area->find(request))
            return match;
    }
    return std::nullopt;
}

} // namespace sandbox
