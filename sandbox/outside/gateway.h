#pragma once

#include "base/world.h"

namespace sandbox {

/// Where the gateway sends the user afterwards, with `status` as its query.
inline const QString paymentReturnLink = "fantasyvornik://event";

struct Order {
    QString code;
    QString pageUrl;
};

/// Nothing is credited until the order is paid on its page.
Order openOrder(const World& world, int userId, Paise amount, const QString& coupon);

} // namespace sandbox
