#include "content/information.h"
#include "content/news.h"
#include "content/notifications.h"
#include "content/pictures.h"
#include "game/teams.h"
#include "ladder/keys.h"
#include "money/cash.h"
#include "routes.h"

namespace sandbox {
namespace {

const char* const supportEmail = "support@example.com";

QJsonObject describeSettings(const Call& call)
{
    QJsonObject settings{
        {"app_name", "Fantasy Vornik"},
        {"from_name", "Fantasy Vornik Sandbox"},
        {"from_email", supportEmail},
        {"logo", pictureUrl(call, Art::Topic, static_cast<int>(Topic::Keys))},
        {"player_logo", pictureUrl(call, Art::Avatar, 0)},
        {"team_logo", pictureUrl(call, Art::Sport, cricketId)},
        {"payment_gateway", "sandbox"},
        {"withdraw_status", 1},
        {"player_playing_status", 1},
        {"current_highest_level", highestLevelNow(call, call.userId)},
        {"max_key_join", mostKeysPerJoin},
        {"max_team_per_match", mostTeamsPerMatch},
        {"max_team_per_contest", mostTeamsPerMatch},
        {"min_deposit_limit", depositBounds.least},
        {"max_deposit_limit", depositBounds.most},
        {"min_withdraw_limit", withdrawalBounds.least},
        {"max_withdraw_limit", withdrawalBounds.most},
    };
    for (const KeyGroup& group : keyGroups())
        settings[QString("max_key_purchaseable_level_%1").arg(group.firstLevel)] = group.mostPerPurchase;
    return settings;
}

Reply showCommon(const Call& call)
{
    return answer(QJsonObject{
        {"TotalNews", unreadNews(call, call.userId)},
        {"TotalNotification", unreadNotifications(call, call.userId)},
        {"Settings", describeSettings(call)},
        {"SidebarLinks", informationLinks(call)},
    });
}

Reply showContacts(const Call& call)
{
    QJsonObject contacts{
        {"Email", supportEmail}, {"EmailStatus", "1"}, {"Mobile", "+910000000000"}, {"MobileStatus", "1"}};
    for (const QString network : {"Facebook", "Instagram", "Twitter", "Youtube"})
        contacts[network] = call.url("/pages/community?from=" + network.toLower());
    return answer(contacts);
}

} // namespace

void addHomeRoutes(Router& router)
{
    router.guestApi.get("home/common", showCommon);
    router.api.get("home/contact-us", showContacts);
}

} // namespace sandbox
