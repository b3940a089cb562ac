/*
 * Checks, scores and stores fantasy teams. Picks hold pool ids and are measured against a Match
 * for sides, roles and cost, and against a Scorecard for points. firstFault gathers the rules of a
 * legal team, and draftPicks draws until they are met. The functions that write rows do not check,
 * so callers must run firstFault and settle ownership first. Reading goes through loadTeam or
 * teamsOf, with ownTeam and visibleTeam adding who may see the result.
 */
#include "game/teams.h"

#include "http/body.h"

#include <QSet>

namespace sandbox {
namespace {

// Shared by missing teams and teams the user may not see, so the refusal does not tell which it
// was.
const char* const noSuchTeam = "Team not found.";

// Writes the form that parsePlayerIds reads back, such as 1201,1207. The two have to change
// together.
QString joined(const QList<int>& ids)
{
    QStringList texts;
    for (const int id : ids)
        texts += QString::number(id);
    return texts.join(',');
}

Team teamFrom(const Row& row)
{
    return {row.integer("id"),
            row.integer("user_id"),
            row.integer("match_id"),
            row.integer("number"),
            {parsePlayerIds(row.text("players")), row.integer("captain"), row.integer("vice_captain")}};
}

} // namespace

double Picks::factorOf(int poolId) const
{
    // The captain is tested first, so an id in both places would count once, as captain;
    // firstFault rules that out.
    if (poolId == captain)
        return captainFactor;
    return poolId == viceCaptain ? viceCaptainFactor : 1;
}

double Picks::points(const Scorecard& card) const
{
    double total = 0;
    for (const int id : players)
        total += pointsOf(id, card);
    return total;
}

int Picks::countOf(const Match& match, Side side) const
{
    // Looking up each id also refuses one from outside the match's pool.
    return static_cast<int>(std::ranges::count(players, side, [&](int id) { return match.poolPlayer(id).side; }));
}

int Picks::countOf(const Match& match, const Role& role) const
{
    // Compares addresses, not codes, so the role must be the very object in sports(). This keeps
    // the all-rounders of the two sports apart.
    return static_cast<int>(
        std::ranges::count(players, &role, [&](int id) { return match.poolPlayer(id).player->role; }));
}

double Picks::creditsLeft(const Match& match) const
{
    // Goes below zero when the team costs too much, which is how firstFault notices; exactly zero
    // is allowed.
    double left = creditBudget;
    for (const int id : players)
        left -= match.poolPlayer(id).player->credit;
    return left;
}

std::optional<QString> firstFault(const Match& match, const Picks& picks)
{
    const Sport& sport = *match.sport;
    const QSet<int> distinct(picks.players.begin(), picks.players.end());
    // Both sizes are needed: eleven ids with one repeated have the right length but only ten
    // distinct players.
    if (picks.players.size() != sport.teamSize || distinct.size() != sport.teamSize)
        return QString("A team needs %1 different players.").arg(sport.teamSize);
    // With at most 7 of 11 from one side, a cricket team splits 7 to 4 at the most.
    if (std::max(picks.countOf(match, Home), picks.countOf(match, Away)) > sport.mostFromOneSide)
        return QString("You can select only %1 players from a team.").arg(sport.mostFromOneSide);
    for (const Role& role : sport.roles) {
        if (const int count = picks.countOf(match, role); count < role.least || count > role.most)
            return QString("Pick %1 to %2 players as %3.").arg(role.least).arg(role.most).arg(role.name);
    }
    if (picks.creditsLeft(match) < 0)
        return QString("A team may cost at most %1 credits.").arg(creditBudget);
    if (!distinct.contains(picks.captain) || !distinct.contains(picks.viceCaptain)
        || picks.captain == picks.viceCaptain)
        return "Choose two of your players as Captain and Vice Captain.";
    return std::nullopt;
}

Picks draftPicks(const Match& match, Dice& dice)
{
    QList<int> ids;
    for (const PoolPlayer& each : match.pool)
        ids += each.id;
    // Draws whole teams until one passes, so the loop ends only if the pool allows a legal team.
    // The first two ids lead it, and as pool ids are unique they always differ.
    for (;;) {
        dice.shuffle(ids);
        const Picks picks{ids.first(match.sport->teamSize), ids[0], ids[1]};
        if (!firstFault(match, picks))
            return picks;
    }
}

QList<int> parsePlayerIds(const QString& text)
{
    QList<int> ids;
    // An empty text still splits into one empty piece, which goes to parseWhole too.
    for (const QString& id : text.split(','))
        ids += parseWhole(id, "player id");
    return ids;
}

Team createTeam(const World& world, int userId, const Match& match, const Picks& picks)
{
    // Numbers count up for each user and match: after two teams comes 3. Deleting a row would make
    // a later number repeat.
    const int number =
        world.db.count("SELECT COUNT(*) FROM teams WHERE user_id = ? AND match_id = ?", {userId, match.id}) + 1;
    const int id = world.db.insert(
        "INSERT INTO teams (user_id, match_id, number, players, captain, vice_captain) VALUES (?, ?, ?, ?, ?, ?)",
        {userId, match.id, number, joined(picks.players), picks.captain, picks.viceCaptain});
    return {id, userId, match.id, number, picks};
}

void changeTeam(const World& world, const Team& team, const Picks& picks)
{
    // User, match and number stay as they were, so the team keeps its name in the list.
    world.db.run("UPDATE teams SET players = ?, captain = ?, vice_captain = ? WHERE id = ?",
                 {joined(picks.players), picks.captain, picks.viceCaptain, team.id});
}

QList<Team> teamsOf(const World& world, int userId, const Match& match)
{
    QList<Team> teams;
    for (const Row& row :
         world.db.rows("SELECT * FROM teams WHERE user_id = ? AND match_id = ? ORDER BY number", {userId, match.id}))
        teams += teamFrom(row);
    return teams;
}

Team loadTeam(const World& world, int id)
{
    return teamFrom(world.db.rowOr(noSuchTeam, "SELECT * FROM teams WHERE id = ?", {id}));
}

Team ownTeam(const World& world, int userId, const Match& match, int id)
{
    const Team team = loadTeam(world, id);
    require(team.userId == userId && team.matchId == match.id, noSuchTeam);
    return team;
}

Team visibleTeam(const World& world, int userId, int id)
{
    const Team team = loadTeam(world, id);
    if (team.userId != userId) {
        // The row itself is not used; the query only refuses users who have no contest against
        // this team. It comes before the time check, so they never learn that the team exists.
        world.db.rowOr(noSuchTeam, "SELECT 1 FROM contests WHERE user_id = ? AND opponent_team_id = ?", {userId, id});
        require(loadMatch(world, team.matchId).hasStarted(world.now),
                "You can see your opponent's team once the match has started.");
    }
    return team;
}

} // namespace sandbox
