/*
 * Builds the feature's screens from one context and owns them. They are made in the order of
 * declaration and destroyed in the reverse order.
 */
#pragma once

#include "lobby/contests/my_contest.h"
#include "lobby/home/home.h"
#include "lobby/keys/buy_key.h"
#include "lobby/keys/exit_key.h"
#include "lobby/keys/my_key_purchase.h"
#include "lobby/live/compare_team.h"
#include "lobby/live/live_match.h"
#include "lobby/live/player_points_details.h"
#include "lobby/matches/matches_list.h"

namespace lobby {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;

    MatchesList matchesPanel{context};
    MyContest contestPanel{context};
    LiveMatch liveMatchPanel{context};
    CompareTeam teamComparePanel{context};
    PlayerPointsDetails playerPointPanel{context};
    BuyKey key_BuyPanel{context};
    ExitKey exitKeypanel{context};
    // Takes the two key panels, as `home` does, so both must stay declared above: moved below,
    // they would be handed over before they were made.
    MyKeyPurchase myKeysPanel{context, key_BuyPanel, exitKeypanel};
    Home home{context, key_BuyPanel, exitKeypanel};
};

} // namespace lobby
