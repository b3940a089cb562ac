#pragma once

#include "teambuilder/rules/sport.h"

namespace teambuilder {

/// How many of a role's players stand in the first of its two rows on the field.
int firstRowSize(const Sport& sport, const Role& role, int players, bool savedTeam);

/// "Aman Verma" as "A Verma", cut after ten characters.
QString tokenName(const QString& name);

/// "VC", "C" or nothing: a player leads who is the chosen one or whom the server marks, and the vice-captain's badge
/// wins.
QString leaderBadge(const PoolPlayer& player, int captainId, int viceCaptainId);

} // namespace teambuilder
