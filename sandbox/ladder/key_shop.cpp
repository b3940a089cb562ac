/*
 * Answers the key shop's requests: listing and previewing coupons, buying keys and redeeming them.
 * The handlers read the request and find the level through levelAt, which refuses unknown numbers,
 * then leave prices, limits and holdings to the functions of the key ledger. Buying is closed to a
 * user on a break, while redeeming stays open.
 */
#include "accounts/gaming_controls.h"
#include "ladder/keys.h"
#include "money/coupons.h"
#include "routes.h"

namespace sandbox {
namespace {

// Shared by buying and redeeming; redeeming does not read the coupon.
Body keyOrder(const Call& call)
{
    return call.body({{"ladder_id", Whole}, {"quantity", Whole}, {"coupon", Text}});
}

Reply listCoupons(const Call& call)
{
    const Level& level = levelAt(call.wholeQuery("ladder_id"));
    // Coupons never run out of date: their year is always the current one.
    const QString year = QString::number(dateOf(call.now).year());
    const QString newYear = year + "-01-01T00:00:00";
    return answer(jsonList(couponsFor(level.number), [&](const Coupon& coupon) {
        const QString terms = QString("%1% off, up to %2, when you spend %3 or more")
                                  .arg(QString::number(coupon.percent), readableMoney(coupon.largestBenefit),
                                       readableMoney(coupon.minimumSpend));
        // Money is in whole rupees here: minimum_spend is divided down from Paise, while
        // maximum_spend is already in rupees, for example 25 * 99 = 2475 for a Bronze level.
        // total_use counts this user's uses.
        return QJsonObject{
            {"ID", coupon.id},
            {"code", coupon.code},
            {"Description", terms},
            {"types_vornik", level.number},
            {"types", "percentage"},
            {"amount", coupon.percent},
            {"minimum_spend", coupon.minimumSpend / rupees(1)},
            {"maximum_spend", level.group().price * level.group().mostPerPurchase},
            {"user_limit_per_user", coupon.usesPerUser},
            {"total_use", timesUsed(call, call.userId, coupon)},
            {"status", true},
            {"start_date", newYear},
            {"end_date", "31 Dec " + year},
            {"created_at", newYear},
            {"updated_at", newYear},
        };
    }));
}

Reply previewCoupon(const Call& call)
{
    // The field names differ from those of keyOrder, so the two bodies cannot be shared.
    const Body body = call.body({{"level", Whole}, {"Coupon", Text}, {"quantity", Whole}});
    const Level& level = levelAt(body.whole("level"));
    // Pricing goes through the same function as the purchase, so a level or quantity that could
    // not be bought is refused before the coupon is looked at.
    const Paise price = priceOfKeys(level, body.whole("quantity"));
    return couponPreview(checkCoupon(call, call.userId, body.text("Coupon"), level.number, price), price);
}

Reply buy(const Call& call)
{
    const Body order = keyOrder(call);
    const Level& level = levelAt(order.whole("ladder_id"));
    buyKeys(call, call.userId, level, order.whole("quantity"), order.text("coupon"));
    return done(QString("You bought %1.").arg(describeKeys(order.whole("quantity"), level.number)));
}

Reply redeem(const Call& call)
{
    const Body order = keyOrder(call);
    // The result covers the whole quantity: two Level 8 keys bring 5,000 rupees.
    const Paise reward = redeemKeys(call, call.userId, levelAt(order.whole("ladder_id")), order.whole("quantity"));
    return done(QString("%1 has been added to your winnings.").arg(readableMoney(reward)));
}

} // namespace

void addKeyShopRoutes(Router& router)
{
    router.api.get("coupon/key-list", listCoupons);
    router.api.post("ladders/apply-coupon", previewCoupon);
    router.api.post("ladders/store", unlessOnBreak(buy));
    router.api.post("contests/exit", redeem);
}

} // namespace sandbox
