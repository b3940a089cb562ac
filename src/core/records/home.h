#pragma once

#include "core/records/envelope.h"

namespace core {

struct SettingResponce {
    QString app_name = {};
    QString from_email = {};
    QString from_name = {};
    QString logo = {};
    int max_key_join = 0;
    int max_key_purchaseable_level_1 = 0;
    int max_key_purchaseable_level_5 = 0;
    int max_key_purchaseable_level_10 = 0;
    int max_team_per_contest = 0;
    int max_team_per_match = 0;
    QString payment_gateway = {};
    QString player_logo = {};
    QString team_logo = {};
    int withdraw_status = 0;
    int player_playing_status = 0;
    int current_highest_level = 0;
    int min_deposit_limit = 0;
    int max_deposit_limit = 0;
    int max_withdraw_limit = 0;
    int min_withdraw_limit = 0;
};
BOOST_DESCRIBE_STRUCT(SettingResponce, (),
                      (app_name, from_email, from_name, logo, max_key_join, max_key_purchaseable_level_1,
                       max_key_purchaseable_level_5, max_key_purchaseable_level_10, max_team_per_contest,
                       max_team_per_match, payment_gateway, player_logo, team_logo, withdraw_status,
                       player_playing_status, current_highest_level, min_deposit_limit, max_deposit_limit,
                       max_withdraw_limit, min_withdraw_limit))

/// The addresses of the information pages.
struct SidebarLinksResponce {
    QString about_us = {};
    QString fair_play = {};
    QString fantasy_point_system = {};
    QString faq = {};
    QString legality = {};
    QString refund_policy = {};
    QString responsible_play = {};
    QString terms_and_condition = {};
    QString how_to_play = {};
    QString disclaimer = {};
    QString withdraw_terms = {};
    QString privacy_policy = {};
    QString RefundAndCancellation = {};
};
BOOST_DESCRIBE_STRUCT(SidebarLinksResponce, (),
                      (about_us, fair_play, fantasy_point_system, faq, legality, refund_policy, responsible_play,
                       terms_and_condition, how_to_play, disclaimer, withdraw_terms, privacy_policy,
                       RefundAndCancellation))

struct HomeResponseData {
    int TotalNews = 0;
    int TotalNotification = 0;
    Maybe<SettingResponce> Settings = {};
    SidebarLinksResponce SidebarLinks = {};
};
BOOST_DESCRIBE_STRUCT(HomeResponseData, (), (TotalNews, TotalNotification, Settings, SidebarLinks))

using HomeResponse = Envelope<HomeResponseData>;

} // namespace core
