#pragma once

#include "base/world.h"
#include "http/reply.h"

namespace sandbox {

/// What a coupon is good for: a deposit, or else keys of the level with that number.
constexpr int forDeposit = 0;

/// A share of the amount spent: off the price of keys, or on top of a deposit as a bonus.
struct Coupon {
    int id;
    QString code;
    int target;
    int percent;
    Paise minimumSpend;
    Paise largestBenefit;
    int usesPerUser;

    Paise benefitOn(Paise amount) const { return std::min(amount * percent / 100, largestBenefit); }
};

QList<Coupon> couponsFor(int target);
int timesUsed(const World& world, int userId, const Coupon& coupon);

/// Refuses a coupon that is unknown, meant for something else, used up, or not reached by the amount.
Coupon checkCoupon(const World& world, int userId, const QString& code, int target, Paise amount);
/// Checks the coupon, counts its use and returns its benefit. An empty code gives nothing.
Paise useCoupon(const World& world, int userId, const QString& code, int target, Paise amount);

/// Tells the app what the coupon would give, without using it.
Reply couponPreview(const Coupon& coupon, Paise amount);

} // namespace sandbox
