/*
 * Lists sports, matches and player details for the app. The match lists differ in how they choose:
 * upcoming ones may be open to all or only those joined, while live and completed ones are those
 * where the user has a contest. joinedMatches() does that choosing with a test from the caller,
 * and matchList() wraps the outcome with the team-building limits of the asked sport. The sport
 * comes from the query string and falls back to cricket.
 */
#include "content/pictures.h"
#include "game/contests.h"
#include "routes.h"

namespace sandbox {
namespace {

struct Stage {
    int status;
    const char* name;
};

// The end is tested first, because a match that has ended has also started and would otherwise
// show as live.
Stage stageOf(const Match& match, Time now)
{
    if (match.hasEnded(now))
        return {7, "Winner Declared"};
    return match.hasStarted(now) ? Stage{3, "Live"} : Stage{2, "Upcoming"};
}

QJsonObject describeClub(const World& world, const Club& club)
{
    const QString crest = pictureUrl(world, Art::Crest, club.id);
    return {
        {"ID", club.id},
        {"team", club.name},
        {"short_name", club.shortName},
        {"team_key", club.shortName.toLower()},
        {"sport_type", club.sportId},
        {"logo", crest},
        {"LogoUrl", crest},
    };
}

QJsonObject describeMatch(const Call& call, const Match& match)
{
    const Sport& sport = *match.sport;
    const Stage stage = stageOf(match, call.now);
    const QList<Team> teams = teamsOf(call, call.userId, match);
    // A query of totals without GROUP BY returns one row even when nothing matches, so the row can
    // be dereferenced at once. The comparison inside SUM counts 1 for each won contest and 0 for
    // the rest.
    const Row joined = *call.db.row("SELECT COUNT(*) AS contests, COUNT(DISTINCT team_id) AS teams, "
                                    "SUM(result = ?) AS won FROM contests WHERE user_id = ? AND match_id = ?",
                                    {static_cast<int>(Result::Won), call.userId, match.id});
    return {
        {"ID", match.id},
        {"name", match.name()},
        {"Matchkey", match.key()},
        {"SportType", QString::number(sport.id)},
        {"team1", QString::number(match.clubs[Home]->id)},
        {"team2", QString::number(match.clubs[Away]->id)},
        {"TeamOne", describeClub(call, *match.clubs[Home])},
        {"TeamTwo", describeClub(call, *match.clubs[Away])},
        {"CompetitionId", QString::number(sport.id)},
        {"Series", sport.id},
        {"SerieDetail",
         QJsonObject{{"ID", sport.id},
                     {"name", sport.series},
                     {"status", "opened"},
                     {"series_sport_type", sport.id},
                     {"logo", pictureUrl(call, Art::Sport, sport.id)}}},
        {"Status", stage.status},
        {"StatusName", stage.name},
        {"StartDate", timestamp(match.startsAt)},
        {"TimeRemaining", match.secondsToStart(call.now)},
        {"Playing11Status", match.hasLineUps(call.now) ? 1 : 0},
        {"TotalTeams", teams.size()},
        {"TeamId", teams.isEmpty() ? 0 : teams.first().id},
        {"isJoined", joined.flag("contests")},
        {"JoinedTeamCount", joined.integer("teams")},
        {"ContestCount", joined.integer("contests")},
        {"KeyStats", match.hasEnded(call.now) ? counted(joined.integer("won"), "key") + " won" : ""},
    };
}

// Describes how many players a team may take from each role, with a last entry for how many may
// come from one club.
QJsonArray describeLimits(const Sport& sport)
{
    QJsonArray limits;
    const auto add = [&](const QString& name, const QString& shortName, int least, int most) {
        // Ids are the sport's id times ten plus the place in the list, so sport 2 yields 20, 21,
        // 22. More than ten entries would run into the next sport's ids.
        limits.append(QJsonObject{{"ID", sport.id * 10 + limits.size()},
                                  {"sport_id", QString::number(sport.id)},
                                  {"name", name},
                                  {"short_name", shortName},
                                  {"min", least},
                                  {"max", most}});
    };
    for (const Role& role : sport.roles)
        add(role.name, role.shortName, role.least, role.most);
    // The least follows from the most: in a team of 11 with at most 7 from one side, at least 4
    // must come from the other.
    add("Team", "TEAM", sport.teamSize - sport.mostFromOneSide, sport.mostFromOneSide);
    return limits;
}

const Sport& sportInQuery(const Call& call)
{
    return sportWithId(call.wholeQuery("sport", cricketId));
}

Reply matchList(const Call& call, const QList<Match>& matches)
{
    return answer(QJsonObject{
        {"Matches", jsonList(matches, [&](const Match& match) { return describeMatch(call, match); })},
        {"Roles", describeLimits(sportInQuery(call))},
    });
}

/// The matches of the asked sport in which the user has a contest, the latest first.
QList<Match> joinedMatches(const Call& call, const std::function<bool(const Match&)>& wanted)
{
    QList<Match> matches;
    // The subquery yields each match once, however many contests the user has in it; a plain join
    // would repeat it.
    for (const Row& row : call.db.rows("SELECT id FROM matches WHERE sport = ? "
                                       "AND id IN (SELECT match_id FROM contests WHERE user_id = ?) "
                                       "ORDER BY starts_at DESC",
                                       {sportInQuery(call).id, call.userId})) {
        // Start and end are judged on the loaded match, so the filter runs here and not in the
        // query.
        if (const Match match = loadMatch(call, row.integer("id")); wanted(match))
            matches += match;
    }
    return matches;
}

Reply listUpcoming(const Call& call)
{
    if (call.wholeQuery("show_my_matches", 0) == 0)
        return matchList(call, upcomingMatches(call, sportInQuery(call)));
    QList<Match> mine = joinedMatches(call, [&](const Match& match) { return !match.hasStarted(call.now); });
    // joinedMatches() puts the latest first, but for matches still to come the soonest belongs on
    // top.
    std::ranges::reverse(mine);
    return matchList(call, mine);
}

Reply listLive(const Call& call)
{
    const auto isLive = [&](const Match& match) { return match.hasStarted(call.now) && !match.hasEnded(call.now); };
    return matchList(call, joinedMatches(call, isLive));
}

Reply listCompleted(const Call& call)
{
    const Page page = call.page(15);
    const auto isOver = [&](const Match& match) { return match.hasEnded(call.now); };
    // The page is cut after filtering, so matches that haven't ended take up no places. A page
    // past the end comes out empty.
    return matchList(call, joinedMatches(call, isOver).mid(page.offset(), page.size));
}

Reply listSports(const Call& call)
{
    return answer(jsonList(sports(), [&](const Sport& sport) {
        return QJsonObject{
            {"SportId", sport.id}, {"Name", sport.name}, {"Icon", pictureUrl(call, Art::Sport, sport.id)}};
    }));
}

Reply showPlayer(const Call& call)
{
    // This is the player's lasting id, which needs no match, unlike the pool ids used by the live
    // routes. An unknown one is refused by playerWithId().
    const Player& player = playerWithId(call.id(0));
    return answer(QJsonObject{
        {"Id", player.id},
        {"player_name", player.name},
        {"team_name", player.club->name},
        {"image", pictureUrl(call, Art::Player, player.id)},
        {"role", player.role->name},
        {"points", static_cast<int>(player.averagePoints)},
        {"credits", static_cast<int>(player.credit)},
        {"sport_type", player.club->sportId},
    });
}

} // namespace

void addMatchRoutes(Router& router)
{
    router.api.get("matches/sport-types", listSports);
    router.api.get("matches/upcoming", listUpcoming);
    router.api.get("matches/live", listLive);
    router.api.get("matches/completed", listCompleted);
    router.api.get("player/info/{}", showPlayer);
}

} // namespace sandbox
