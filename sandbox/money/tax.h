#pragma once

#include "base/world.h"

namespace sandbox {

constexpr int gstPercent = 28;
constexpr int tdsPercent = 30;

/// The GST that a deposit includes. The house bears it, so the wallet is credited in full.
constexpr Paise gstIn(Paise deposit)
{
    return deposit * gstPercent / (100 + gstPercent);
}

/// The TDS held back from a withdrawal. It is due on whatever has been withdrawn beyond all deposits.
Paise tdsOnWithdrawing(const World& world, int userId, Paise amount);

} // namespace sandbox
