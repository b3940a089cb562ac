#pragma once

#include "base/world.h"

namespace sandbox {

struct Balances {
    Paise deposit = 0;
    Paise winning = 0;
    Paise bonus = 0;
};

enum class MoneyKind { BuyKey = 1, AddCash, Withdrawal, ExitKey, Reward, Bonus };

struct Movement {
    MoneyKind kind;
    QString description;
    /// Negative for money that leaves.
    Balances change;
    /// The GST or TDS that the amount includes.
    Paise tax = 0;
};

/// The sum of the user's history; no balance is stored anywhere else.
Balances balancesOf(const World& world, int userId);
/// The only way that money moves. Refuses to overdraw a balance.
void moveMoney(const World& world, int userId, const Movement& movement);
/// Pays from the deposit balance first, and then from the winnings.
void spend(const World& world, int userId, MoneyKind kind, const QString& description, Paise amount);
/// How much has moved in this way after the given time, without its sign.
Paise totalMoved(const World& world, int userId, MoneyKind kind, Time after = 0);

/// For a row of `transactions`: what it added to the wallet, and the id that the user sees.
Paise amountOf(const Row& transaction);
QString referenceOf(const Row& transaction);

} // namespace sandbox
