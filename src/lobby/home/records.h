/*
 * Plain records for the ladder and the banners, each described to Boost so that generic code can
 * walk its fields by name. The ladder reply nests them: an envelope holds key groups, a group
 * holds its levels, and a level holds the count of keys held.
 */
#pragma once

#include "core/records/envelope.h"

namespace lobby {

struct UserLadder {
    /// The keys held.
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(UserLadder, (), (quantity))

/// One level. Its two rewards are whole rupees as text.
struct HomeInfoKeysData {
    int ID = 0;
    bool is_purchasable = false;
    int purchase_amount = 0;
    QString is_lost_reward = {};
    bool is_force_exit = false;
    int force_exit_reward = 0;
    QString is_win_reward = {};
    int quantity = 0;
    QString won_reward_message = {};
    QString lose_reward_message = {};
    int Utilized = 0;
    QString Message = {};
    // The type carries its namespace because the member has the same name and hides it inside this
    // struct.
    lobby::UserLadder UserLadder = {};
};
// A field added to the struct must be added here too, or code that walks the description does not
// see it.
BOOST_DESCRIBE_STRUCT(HomeInfoKeysData, (),
                      (ID, is_purchasable, purchase_amount, is_lost_reward, is_force_exit, force_exit_reward,
                       is_win_reward, quantity, won_reward_message, lose_reward_message, Utilized, Message, UserLadder))

/// One key group. The server sends bronze, silver and gold in that order.
struct HomeInfoKeys {
    std::vector<HomeInfoKeysData> Ladder = {};
};
BOOST_DESCRIBE_STRUCT(HomeInfoKeys, (), (Ladder))

using HomeInfoResponse = core::Envelope<std::vector<HomeInfoKeys>>;

struct BannerListResponseData {
    int Id = 0;
    QString Image = {};
};
BOOST_DESCRIBE_STRUCT(BannerListResponseData, (), (Id, Image))

using BannerListResponse = core::AnyCaseEnvelope<std::vector<BannerListResponseData>>;

struct DontShowBannerRequest {
    int PopupImageId = 0;
};
BOOST_DESCRIBE_STRUCT(DontShowBannerRequest, (), (PopupImageId))

using DontShowBannerResponse = core::Acknowledgement;

} // namespace lobby
