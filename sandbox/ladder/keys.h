#pragma once

#include "base/world.h"
#include "ladder/levels.h"

namespace sandbox {

enum class KeyKind { Join = 1, Refund, Win, Exit, Buy, Referral };

struct KeyMove {
    KeyKind kind;
    int level;
    /// Negative for keys that leave.
    int quantity;
    int matchId = 0;
};

/// The only way that keys move. Refuses to take more than the user holds.
void moveKeys(const World& world, int userId, const KeyMove& move);

int keysHeld(const World& world, int userId, int level);
/// How many keys of the level have been staked in contests.
int keysUsed(const World& world, int userId, int level);
int keysOwned(const World& world, int userId);
/// The highest level with a key in hand or in a contest that is not over; 0 without any.
int highestLevelNow(const World& world, int userId);
int highestLevelEver(const World& world, int userId);

void buyKeys(const World& world, int userId, const Level& level, int quantity, const QString& coupon = {});
/// Returns what the keys were redeemed for.
Paise redeemKeys(const World& world, int userId, const Level& level, int quantity);
/// Refuses a purchase that the level does not allow.
Paise priceOfKeys(const Level& level, int quantity);

/// "3 Level 5 keys".
QString describeKeys(int quantity, int level);

} // namespace sandbox
