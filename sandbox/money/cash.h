#pragma once

#include "base/world.h"

namespace sandbox {

/// The least and the most that may be moved at once, in rupees.
struct Bounds {
    int least;
    int most;
};

constexpr Bounds depositBounds{10, 50000};
constexpr Bounds withdrawalBounds{100, 50000};

/// Credits money that has been paid in. Breaks, limits and the coupon are checked at this moment.
void deposit(const World& world, int userId, Paise amount, const QString& coupon = {});
void withdraw(const World& world, int userId, Paise amount);

} // namespace sandbox
