#pragma once

#include "base/world.h"
#include "http/body.h"
#include "http/reply.h"

#include <QUrlQuery>

namespace sandbox {

struct Request {
    QByteArray method;
    QString path;
    QUrlQuery query;
    /// Empty when none was sent.
    QString bearerToken;
    QByteArray content;
};

/// The part of a list that a request asks for, as SQL's LIMIT and OFFSET.
struct Page {
    int number;
    int size;

    qint64 offset() const { return qint64{number - 1} * size; }
};

/// The days from `from_date` to `to_date`, both included; an end that is left out is open.
struct Period {
    Time from;
    Time until;
};

/// A request being answered: the world at that moment, who is asking, and what they sent.
struct Call : World {
    const Request& request;
    /// What stood in the path where the route has `{}`.
    QStringList arguments;
    /// The signed-in user, or 0.
    int userId;

    int id(int index) const { return parseWhole(arguments[index], "id"); }
    bool hasArgument(int index) const { return index < arguments.size(); }

    /// Blanks around a name or a value do not count: the app writes some queries as "page = 1 & per_page = 10".
    QString query(const QString& name) const;
    int wholeQuery(const QString& name, std::optional<int> fallback = std::nullopt) const;
    Page page(int defaultSize) const;
    Period period() const;

    Body body(const Body::Shape& shape) const { return {request.content, shape}; }
};

} // namespace sandbox
