#include "http/call.h"

#include <QDateTime>

#include <limits>

namespace sandbox {
namespace {

constexpr int largestPage = 100;

QDate parseDay(const QString& text)
{
    const QDate date = QDate::fromString(text, "dd-MM-yyyy");
    require(date.isValid(), "A date must be written as dd-MM-yyyy.");
    return date;
}

} // namespace

QString Call::query(const QString& name) const
{
    for (const auto& [key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (key.trimmed() == name)
            return value.trimmed();
    }
    return {};
}

int Call::wholeQuery(const QString& name, std::optional<int> fallback) const
{
    const QString text = query(name);
    return text.isEmpty() && fallback ? *fallback : parseWhole(text, QString("parameter \"%1\"").arg(name));
}

Page Call::page(int defaultSize) const
{
    const Page page{wholeQuery("page", 1), wholeQuery("per_page", defaultSize)};
    require(page.number >= 1, "Pages are numbered from 1.");
    require(page.size >= 1 && page.size <= largestPage, QString("A page holds 1 to %1 rows.").arg(largestPage));
    return page;
}

Period Call::period() const
{
    const QString from = query("from_date");
    const QString to = query("to_date");
    return {from.isEmpty() ? 0 : parseDay(from).startOfDay().toSecsSinceEpoch(),
            to.isEmpty() ? std::numeric_limits<Time>::max() : parseDay(to).endOfDay().toSecsSinceEpoch()};
}

} // namespace sandbox
