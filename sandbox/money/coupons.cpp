/*
 * Keeps the fixed list of coupons and applies their conditions. useCoupon passes a code through
 * checkCoupon and then records the use in coupon_uses, which timesUsed counts at the next check.
 * couponPreview describes a coupon it is handed and neither checks nor records anything, so its
 * caller has to check first.
 */
#include "money/coupons.h"

namespace sandbox {
namespace {

// Codes must be in upper case here, because checkCoupon upper-cases what the user typed before
// comparing. The largest benefit caps the percentage: WELCOME50 gives 300 rupees on 600, but stays
// at 500 from 1000 rupees upwards.
const QList<Coupon> coupons = {
    {1, "WELCOME50", forDeposit, 50, rupees(100), rupees(500), 1},
    {2, "TOPUP10", forDeposit, 10, rupees(10), rupees(1000), 10},
    {3, "BRONZE10", 1, 10, rupees(25), rupees(100), 5},
    {4, "BULK25", 1, 25, rupees(250), rupees(250), 1},
    {5, "SILVER15", 5, 15, rupees(400), rupees(600), 3},
    {6, "GOLD5", 10, 5, rupees(5000), rupees(1000), 2},
};

} // namespace

QList<Coupon> couponsFor(int target)
{
    QList<Coupon> found = coupons;
    found.removeIf([&](const Coupon& coupon) { return coupon.target != target; });
    return found;
}

int timesUsed(const World& world, int userId, const Coupon& coupon)
{
    return world.db.count("SELECT COUNT(*) FROM coupon_uses WHERE user_id = ? AND code = ?", {userId, coupon.code});
}

Coupon checkCoupon(const World& world, int userId, const QString& code, int target, Paise amount)
{
    const auto coupon = std::ranges::find(coupons, code.trimmed().toUpper(), &Coupon::code);
    require(coupon != coupons.end(), "Invalid coupon code.");
    require(coupon->target == target, "This coupon cannot be used here.");
    require(timesUsed(world, userId, *coupon) < coupon->usesPerUser, "You have already used this coupon.");
    require(amount >= coupon->minimumSpend,
            QString("This coupon needs an amount of at least %1.").arg(readableMoney(coupon->minimumSpend)));
    return *coupon;
}

Paise useCoupon(const World& world, int userId, const QString& code, int target, Paise amount)
{
    if (code.isEmpty())
        return 0;
    const Coupon coupon = checkCoupon(world, userId, code, target, amount);
    // The code is stored as the list spells it, not as it was typed, so that timesUsed finds it
    // again.
    world.db.run("INSERT INTO coupon_uses VALUES (?, ?)", {userId, coupon.code});
    return coupon.benefitOn(amount);
}

Reply couponPreview(const Coupon& coupon, Paise amount)
{
    const QString benefit = coupon.target == forDeposit ? "You get a bonus of %1" : "You save %1";
    return done(
        "Coupon applied successfully.",
        QJsonObject{{"Coupon", coupon.code}, {"Benefit", benefit.arg(readableMoney(coupon.benefitOn(amount)))}});
}

} // namespace sandbox
