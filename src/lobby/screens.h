#pragma once

#include "core/context.h"
#include "lobby/contests/my_contest.h"
#include "lobby/matches/matches_list.h"

namespace lobby {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;

    MatchesList matchesPanel{context};
    MyContest contestPanel{context};
};

} // namespace lobby
