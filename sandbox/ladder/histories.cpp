/*
 * Serves two paged histories of the signed-in user, one of money and one of keys. Both go through
 * historyPage, which checks the requested type and reads the matching rows, and each handler then
 * turns those rows into the JSON of its own list. Amounts and quantities are signed in the rows,
 * but go out as a positive number with a separate DB or CR mark.
 */
#include "game/matches.h"
#include "ladder/keys.h"
#include "money/wallet.h"
#include "routes.h"

namespace sandbox {
namespace {

// The texts are compared exactly with the request's type. A kind without an entry, such as
// MoneyKind::Bonus, cannot be filtered for and shows up only in the full list.
const QMap<QString, MoneyKind> moneyFilters = {
    {"Buy Key", MoneyKind::BuyKey},
    {"Add Cash", MoneyKind::AddCash},
    {"Withdraw Amount", MoneyKind::Withdrawal},
    {"Exit Key", MoneyKind::ExitKey},
};

// Referral keys have no filter of their own, so they appear only when all kinds are shown.
const QMap<QString, KeyKind> keyFilters = {
    {"Join Key", KeyKind::Join}, {"Key Refund", KeyKind::Refund}, {"Win Key", KeyKind::Win},
    {"Exit Key", KeyKind::Exit}, {"Buy Key", KeyKind::Buy},
};

// Unlike the filters, this needs an entry for every KeyKind, because a missing one would give an
// empty title. The placeholder takes the text of describeKeys, as in "Won 1 Level 5 key".
const QMap<KeyKind, QString> keyMoveTitles = {
    {KeyKind::Join, "Joined with %1"}, {KeyKind::Refund, "Draw: %1 returned"},
    {KeyKind::Win, "Won %1"},          {KeyKind::Exit, "Redeemed %1"},
    {KeyKind::Buy, "Bought %1"},       {KeyKind::Referral, "Referral: %1"},
};

/// The page of a history that the query asks for, newest first. `table` is a literal, never a request's text.
template <typename Kind>
QList<Row> historyPage(const Call& call, const char* table, const QMap<QString, Kind>& filters)
{
    // The placeholder text of the type selector counts as no choice, just like an empty type.
    const QString type = call.query("type");
    const bool showAll = type.isEmpty() || type == "Please Select Transaction";
    require(showAll || filters.contains(type), "Transaction type not found.");
    const Period period = call.period();
    const Page page = call.page(20);

    // A table name cannot be bound as a parameter, so it is joined into the text while all values
    // are bound. The first half of the OR switches the kind filter off, which lets one statement
    // serve both cases.
    const QByteArray sql = QByteArray("SELECT * FROM ") + table
        + " WHERE user_id = ? AND (? OR kind = ?) AND created_at BETWEEN ? AND ? ORDER BY id DESC LIMIT ? OFFSET ?";
    // With showAll set, filters.value(type) finds nothing and yields a default kind, which has no
    // effect because the OR is already true.
    return call.db.rows(sql,
                        {call.userId, showAll, static_cast<int>(filters.value(type)), period.from, period.until,
                         page.size, page.offset()});
}

QString directionOf(qint64 change)
{
    // Zero counts as a credit.
    return change < 0 ? "DB" : "CR";
}

Reply listTransactions(const Call& call)
{
    return answer(jsonList(historyPage(call, "transactions", moneyFilters), [&](const Row& row) {
        const QString time = readableTime(row.time("created_at"));
        return QJsonObject{
            {"ID", row.integer("id")},
            {"user_id", call.userId},
            {"order_id", referenceOf(row)},
            {"description", row.text("description")},
            {"amount", inRupees(std::abs(amountOf(row)))},
            {"types", directionOf(amountOf(row))},
            {"status", true},
            {"created_at", time},
            {"updated_at", time},
        };
    }));
}

QJsonObject describeKeyMove(const World& world, const Row& row)
{
    const auto kind = static_cast<KeyKind>(row.integer("kind"));
    const int level = row.integer("level");
    const int quantity = std::abs(row.integer("quantity"));
    const int matchId = row.integer("match_id");
    const QString title = keyMoveTitles[kind].arg(describeKeys(quantity, level));
    // The transaction id pads the row id to eight digits, so 42 becomes KEY00000042.
    QJsonObject record{
        {"id", row.integer("id")},
        {"transaction_id", QString("KEY%1").arg(row.integer("id"), 8, 10, QChar('0'))},
        {"type", static_cast<int>(kind)},
        {"transaction_type", directionOf(row.integer("quantity"))},
        {"quantity", quantity},
        {"short_message", title},
        {"message", title},
        {"created_at", readableTime(row.time("created_at"))},
        {"show_contest", kind == KeyKind::Win},
        // The app opens the won contests with this, and those were played one level below the keys they gave.
        {"ladder_id", kind == KeyKind::Win ? level - 1 : level},
        {"listmatch_id", matchId},
        {"sport_type", 0},
    };
    // Moves outside a match, such as purchases and redemptions, carry match id 0. They keep the
    // bare title as their message and 0 as their sport.
    if (matchId != 0) {
        const Match match = loadMatch(world, matchId);
        record["message"] = title + " in " + match.name();
        record["sport_type"] = match.sport->id;
    }
    return record;
}

Reply listKeyMoves(const Call& call)
{
    return answer(jsonList(historyPage(call, "key_moves", keyFilters),
                           [&](const Row& row) { return describeKeyMove(call, row); }));
}

} // namespace

void addHistoryRoutes(Router& router)
{
    router.api.get("users/transactions", listTransactions);
    router.api.get("users/key-history", listKeyMoves);
}

} // namespace sandbox
