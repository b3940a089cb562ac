#pragma once

#include "base/dice.h"
#include "game/scorecard.h"

namespace sandbox {

constexpr double creditBudget = 100;
constexpr int mostTeamsPerMatch = 30;
constexpr double captainFactor = 2;
constexpr double viceCaptainFactor = 1.5;

/// The players chosen for a fantasy team, by pool id.
struct Picks {
    QList<int> players;
    int captain = 0;
    int viceCaptain = 0;

    double factorOf(int poolId) const;
    double pointsOf(int poolId, const Scorecard& card) const { return card.points(poolId) * factorOf(poolId); }
    double points(const Scorecard& card) const;

    int countOf(const Match& match, Side side) const;
    int countOf(const Match& match, const Role& role) const;
    double creditsLeft(const Match& match) const;
};

/// The first rule of team building that the picks break.
std::optional<QString> firstFault(const Match& match, const Picks& picks);
/// Random picks that keep every rule.
Picks draftPicks(const Match& match, Dice& dice);
/// Reads "101,102,103".
QList<int> parsePlayerIds(const QString& text);

struct Team {
    int id;
    int userId;
    int matchId;
    /// Counts the user's teams for the match, from 1.
    int number;
    Picks picks;
};

Team createTeam(const World& world, int userId, const Match& match, const Picks& picks);
void changeTeam(const World& world, const Team& team, const Picks& picks);
QList<Team> teamsOf(const World& world, int userId, const Match& match);

Team loadTeam(const World& world, int id);
/// Refuses a team that is someone else's or is for another match.
Team ownTeam(const World& world, int userId, const Match& match, int id);
/// Refuses any team but the user's own and, once their match has started, their opponents'.
Team visibleTeam(const World& world, int userId, int id);

} // namespace sandbox
