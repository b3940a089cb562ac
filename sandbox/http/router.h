#pragma once

#include "http/call.h"

#include <functional>

namespace sandbox {

using Handler = std::function<Reply(const Call&)>;

/// Routes that share a prefix, a way of saying no, and whether they need a signed-in user.
class Area {
public:
    enum class Access {
        SignedIn,
        /// Works without a token, but a token that is sent must be valid.
        Guest,
        /// Not one of the app's servers: it knows nothing of their tokens or their maintenance.
        Outside,
    };
    using Refuse = Reply (*)(const QString& message);

    struct Match {
        const Area& area;
        const Handler& handler;
        QStringList arguments;
    };

    Area(const QString& prefix, Access access, Refuse refuse);

    /// `{}` in a path stands for any one segment.
    void get(const QString& path, Handler handler) { add("GET", path, std::move(handler)); }
    void post(const QString& path, Handler handler) { add("POST", path, std::move(handler)); }
    void remove(const QString& path, Handler handler) { add("DELETE", path, std::move(handler)); }

    std::optional<Match> find(const Request& request) const;

    const Access access;
    const Refuse refuse;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };

    void add(const QByteArray& method, const QString& path, Handler handler);

    QString _prefix;
    std::vector<Route> _routes;
};

/// Everything that the sandbox serves.
struct Router {
    Router();

    std::optional<Area::Match> find(const Request& request) const;

    Area api;
    Area guestApi;
    Area support;
    /// Files behind the token. A refusal is an HTTP error, or the app would save it as the file.
    Area documents;
    /// What a browser shows.
    Area pages;
    /// What programs ask of the outside world, and the sandbox's own controls.
    Area services;
};

} // namespace sandbox
