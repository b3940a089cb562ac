#pragma once

#include "game/teams.h"
#include "ladder/levels.h"

namespace sandbox {

/// How a contest ended for the user who joined it.
enum class Result { Open = 0, Won, Lost, Drawn };
using Results = QList<Result>;

Result resultOf(double points, double opponentPoints);

/// Stakes one key in a contest against a bot for each of `results`. An open result leaves it to chance; for any
/// other, the bot picks a team that will bring it about.
void joinContests(const World& world, const Team& team, const Level& level, const Results& results);

/// What the contests that users join from now on are rigged to end in.
Result riggedResult(const World& world);
void rigResults(const World& world, Result result);

/// Pays out the contests of every match that has ended.
void settleContests(const World& world);

int matchesWon(const World& world, int userId);

} // namespace sandbox
