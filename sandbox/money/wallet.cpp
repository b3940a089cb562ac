/*
 * Treats the transactions table as a ledger: balances are sums over its rows, and moveMoney
 * appends a row once the balances allow it. spend divides an amount between two balances and
 * leaves the check to moveMoney.
 */
#include "money/wallet.h"

namespace sandbox {

Balances balancesOf(const World& world, int userId)
{
    // An aggregate without GROUP BY returns one row even for a user with no transactions, so there
    // is always a row to dereference.
    const Row sums = *world.db.row("SELECT SUM(deposit) AS deposit, SUM(winning) AS winning, SUM(bonus) AS bonus "
                                   "FROM transactions WHERE user_id = ?",
                                   {userId});
    return {sums.paise("deposit"), sums.paise("winning"), sums.paise("bonus")};
}

void moveMoney(const World& world, int userId, const Movement& movement)
{
    const auto& [deposit, winning, bonus] = movement.change;
    const Balances held = balancesOf(world, userId);
    // Each balance is checked by itself, so a large bonus cannot make up for missing winnings.
    require(held.deposit + deposit >= 0 && held.winning + winning >= 0 && held.bonus + bonus >= 0,
            "You don't have sufficient balance.");
    world.db.run("INSERT INTO transactions (user_id, kind, description, deposit, winning, bonus, tax, created_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {userId, static_cast<int>(movement.kind), movement.description, deposit, winning, bonus, movement.tax,
                  world.now});
}

void spend(const World& world, int userId, MoneyKind kind, const QString& description, Paise amount)
{
    // With 200 rupees of deposit and 300 to pay, deposit changes by -200 and winning by 200 - 300
    // = -100. The bonus is not touched.
    const Paise fromDeposit = std::min(amount, balancesOf(world, userId).deposit);
    moveMoney(world, userId, {kind, description, {.deposit = -fromDeposit, .winning = fromDeposit - amount}});
}

Paise totalMoved(const World& world, int userId, MoneyKind kind, Time after)
{
    return world.db
        .value("SELECT ABS(SUM(deposit + winning + bonus)) FROM transactions "
               "WHERE user_id = ? AND kind = ? AND created_at > ?",
               {userId, static_cast<int>(kind), after})
        .toLongLong();
}

Paise amountOf(const Row& transaction)
{
    return transaction.paise("deposit") + transaction.paise("winning") + transaction.paise("bonus");
}

QString referenceOf(const Row& transaction)
{
    // Pads the id to eight digits: 42 becomes TXN00000042.
    return QString("TXN%1").arg(transaction.integer("id"), 8, 10, QChar('0'));
}

} // namespace sandbox
