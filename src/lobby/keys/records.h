#pragma once

#include "lobby/contests/records.h"

namespace lobby {

/// What Home hands to the purchase and redeem panels.
struct HomeKey {
    int quantity = 0;
    int LadderId = 0;
    int force_exit_reward = 0;
    int purchase_amount = 0;
};

struct KeyListResponseData {
    int LadderId = 0;
    int Quantity = 0;
    bool IsUsed = false;
    int Utilised = 0;
    LadderResponce Ladder = {};
};
BOOST_DESCRIBE_STRUCT(KeyListResponseData, (), (LadderId, Quantity, IsUsed, Utilised, Ladder))

using KeyListResponse = core::Envelope<std::vector<KeyListResponseData>>;

/// The body of a purchase, and of a redemption.
struct KeyBuyRequest {
    int ladder_id = 0;
    int quantity = 0;
    QString coupon = {};
};
BOOST_DESCRIBE_STRUCT(KeyBuyRequest, (), (ladder_id, quantity, coupon))

struct ApplyCuponRequest {
    int level = 0;
    QString Coupon = {};
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(ApplyCuponRequest, (), (level, Coupon, quantity))

struct CouponListResponseData {
    QString code = {};
    QString Description = {};
    QString end_date = {};
    int user_limit_per_user = 0;
};
BOOST_DESCRIBE_STRUCT(CouponListResponseData, (), (code, Description, end_date, user_limit_per_user))

using CouponListResponse = core::AnyCaseEnvelope<std::vector<CouponListResponseData>>;

} // namespace lobby
