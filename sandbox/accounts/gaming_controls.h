#pragma once

#include "http/router.h"

namespace sandbox {

bool isOnBreak(const World& world, int userId);
/// Wraps a handler so that a user on a break gets the break record instead.
Handler unlessOnBreak(Handler handler);

/// Refuses a deposit that would pass one of the limits the user has set.
void requireWithinDepositLimits(const World& world, int userId, Paise amount);

} // namespace sandbox
