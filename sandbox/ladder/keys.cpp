/*
 * Keeps keys as a ledger: each move is a row with a signed quantity, and what a user holds is the
 * sum of those rows. moveKeys adds the rows, and buying and redeeming pair it with a matching move
 * of money. Questions about staked keys are answered from the contests table instead.
 */
#include "ladder/keys.h"

#include "game/contests.h"
#include "money/coupons.h"
#include "money/wallet.h"

namespace sandbox {

void moveKeys(const World& world, int userId, const KeyMove& move)
{
    // One check serves both directions: with 3 keys held, a move of -4 gives -1 and is refused,
    // while keys coming in raise the sum.
    require(keysHeld(world, userId, move.level) + move.quantity >= 0, "You don't have sufficient keys.");
    world.db.run(
        "INSERT INTO key_moves (user_id, kind, level, quantity, match_id, created_at) VALUES (?, ?, ?, ?, ?, ?)",
        {userId, static_cast<int>(move.kind), move.level, move.quantity, move.matchId, world.now});
}

int keysHeld(const World& world, int userId, int level)
{
    return world.db.count("SELECT SUM(quantity) FROM key_moves WHERE user_id = ? AND level = ?", {userId, level});
}

int keysUsed(const World& world, int userId, int level)
{
    // Each contest row counts as one key, whether the contest is open or over.
    return world.db.count("SELECT COUNT(*) FROM contests WHERE user_id = ? AND level = ?", {userId, level});
}

int keysOwned(const World& world, int userId)
{
    return world.db.count("SELECT SUM(quantity) FROM key_moves WHERE user_id = ?", {userId});
}

int highestLevelNow(const World& world, int userId)
{
    // Levels whose moves cancel out are dropped by HAVING, and the descending order puts the
    // highest remaining level in the first row.
    const int inHand = world.db.count("SELECT level FROM key_moves WHERE user_id = ? GROUP BY level "
                                      "HAVING SUM(quantity) > 0 ORDER BY level DESC",
                                      {userId});
    // An open contest counts even without a key of its level in hand: holding Level 3 while
    // playing at Level 5 gives 5.
    const int inPlay = world.db.count("SELECT MAX(level) FROM contests WHERE user_id = ? AND result = ?",
                                      {userId, static_cast<int>(Result::Open)});
    return std::max(inHand, inPlay);
}

int highestLevelEver(const World& world, int userId)
{
    // Sums are not looked at, so a level still counts after its keys are gone.
    return world.db.count("SELECT MAX(level) FROM key_moves WHERE user_id = ?", {userId});
}

Paise priceOfKeys(const Level& level, int quantity)
{
    const KeyGroup& group = level.group();
    require(level.isPurchasable(), "Keys of this level cannot be bought.");
    require(quantity >= 1, "Quantity is required.");
    require(quantity <= group.mostPerPurchase,
            QString("You can purchase a maximum of %1 keys at a time.").arg(group.mostPerPurchase));
    // The group price is in rupees and the result in Paise; three Bronze keys cost 75 rupees.
    return rupees(group.price) * quantity;
}

void buyKeys(const World& world, int userId, const Level& level, int quantity, const QString& coupon)
{
    // The price comes first because it refuses a wrong level or quantity before the coupon is used
    // or money is spent.
    const Paise price = priceOfKeys(level, quantity);
    const Paise discount = useCoupon(world, userId, coupon, level.number, price);
    spend(world, userId, MoneyKind::BuyKey, "Bought " + describeKeys(quantity, level.number), price - discount);
    // Keys are added only once the payment has returned.
    moveKeys(world, userId, {KeyKind::Buy, level.number, quantity});
}

Paise redeemKeys(const World& world, int userId, const Level& level, int quantity)
{
    require(level.isRedeemable(), "Keys of this level cannot be redeemed.");
    // A negative quantity would otherwise add keys in the move below.
    require(quantity >= 1, "Quantity is required.");
    const Paise reward = rupees(level.redeemValue) * quantity;
    // The keys leave first, so moveKeys checks the holding before any winnings are credited.
    moveKeys(world, userId, {KeyKind::Exit, level.number, -quantity});
    moveMoney(world, userId,
              {MoneyKind::ExitKey, "Redeemed " + describeKeys(quantity, level.number), {.winning = reward}});
    return reward;
}

QString describeKeys(int quantity, int level)
{
    return counted(quantity, QString("Level %1 key").arg(level));
}

} // namespace sandbox
