/*
 * Answers the app's requests to list a match's pool and to save, list and preview fantasy teams.
 * Handlers load the match or team first, letting the loaders refuse unknown ids, and then describe
 * it as JSON. Points come from a Scorecard replayed for the time of the call, and a Call is passed
 * wherever a World is wanted. Saving checks the whole request before it touches the teams table.
 */
#include "content/pictures.h"
#include "game/teams.h"
#include "routes.h"

namespace sandbox {
namespace {

QJsonObject describeClub(const World& world, const Club& club)
{
    return {{"id", club.id}, {"short_name", club.shortName}, {"logo", pictureUrl(world, Art::Crest, club.id)}};
}

/// Until the match starts a player's points are his average; from then on, what he has earned for these picks.
QJsonArray describePlayers(const World& world, const Match& match, const QList<PoolPlayer>& players, const Picks& picks)
{
    // Made even before the start, when it is merely empty; one card serves the whole list.
    const Scorecard card(match, world.now);
    return jsonList(players, [&](const PoolPlayer& each) {
        const Player& player = *each.player;
        const double points = match.hasStarted(world.now) ? picks.pointsOf(each.id, card) : player.averagePoints;
        // The dice are seeded with the pool id, so a player's figure stays the same from one
        // request to the next. An average of 40.6 and a roll of 3 give 43, and the whole divisions
        // below turn that into 8 and 6.
        const int popularity = static_cast<int>(player.averagePoints) + Dice{each.id}.between(-10, 15);
        // ID and MatchplayerId carry the pool id, which is what picks are made of; Playerid is the
        // player's own id and would not be found in a pool. Some values go out twice, under two
        // spellings or as number and text. IsPlaying stays 0 until the line-ups are out, so 0 can
        // mean either unknown or not playing.
        return QJsonObject{
            {"ID", each.id},
            {"MatchplayerId", each.id},
            {"Playerid", player.id},
            {"Listmatch_id", match.id},
            {"listmatch_id", match.id},
            {"Matchkey", match.key()},
            {"Name", player.name},
            {"Image", pictureUrl(world, Art::Player, player.id)},
            {"Role", player.role->code},
            {"ShortRole", player.role->shortName},
            {"Credit", player.credit},
            {"Team", each.side == Home ? "teamA" : "teamB"},
            {"TeamDetail", describeClub(world, *player.club)},
            {"Points", points},
            {"points", QString::number(points)},
            {"LastMatch", true},
            {"IsPlaying", match.hasLineUps(world.now) ? static_cast<int>(each.selection) : 0},
            {"SelectedPercent", popularity},
            {"CaptainSelectedBy", popularity / 5},
            {"ViceCaptainSelectedBy", popularity / 7},
            {"IsSelected", picks.players.contains(each.id)},
            {"IsCaptain", each.id == picks.captain},
            {"IsVicecaptain", each.id == picks.viceCaptain},
            {"FirstTimeSelected", false},
        };
    });
}

Reply listPool(const Call& call)
{
    const Match match = loadMatch(call, call.id(0));
    // Two routes lead here. With a second id the user's own team is marked in the list, and
    // ownTeam refuses a team from another user or match. Without one the picks are empty and
    // nobody is marked as selected.
    const Picks picks = call.hasArgument(1) ? ownTeam(call, call.userId, match, call.id(1)).picks : Picks{};
    return answer(QJsonObject{
        {"TimeRemaining", match.secondsToStart(call.now)},
        {"Players", describePlayers(call, match, match.pool, picks)},
    });
}

// Serves both sports and both creating and changing, the latter when the path carries a team id.
Reply saveTeam(const Call& call, int sportId)
{
    const Body body = call.body({{"matchkey", Text},
                                 {"fantasy_type", Whole},
                                 {"players", Text},
                                 {"vicecaptain", Whole},
                                 {"captain", Whole},
                                 {"listmatch_id", Whole}});
    const Match match = loadMatch(call, body.whole("listmatch_id"));
    // The match comes from the body and the sport from the route, so the two have to be compared.
    // Otherwise a kabaddi team could be saved through the cricket route.
    match.requireSport(sportId);
    match.requireNotStarted(call.now);
    // The key is built from sport and id, such as cricket-12 for match 12, and has to agree with
    // listmatch_id.
    require(body.text("matchkey") == match.key(), "The match key is not this match's.");
    const Picks picks{parsePlayerIds(body.text("players")), body.whole("captain"), body.whole("vicecaptain")};
    // Neither createTeam nor changeTeam checks the picks, so this has to come before both. Ids
    // from another match are refused on the way, when firstFault looks them up in the pool.
    if (const auto fault = firstFault(match, picks))
        throw Refusal{*fault};

    if (call.hasArgument(0)) {
        // The stored team must belong to this user and this match, or a valid set of picks could
        // overwrite someone else's team.
        const Team team = ownTeam(call, call.userId, match, call.id(0));
        changeTeam(call, team, picks);
        return done("Team updated successfully.", QJsonObject{{"ID", team.id}});
    }
    const Team team = createTeam(call, call.userId, match, picks);
    require(team.number <= mostTeamsPerMatch,
            QString("You can have at most %1 teams in a match.").arg(mostTeamsPerMatch));
    return done("Team created successfully.", QJsonObject{{"ID", team.id}});
}

// Used for captain and vice captain alike, so both flags are worked out from the picks. An id
// outside the match's pool is refused.
QJsonObject describeLeader(const World& world, const Match& match, const Picks& picks, int poolId)
{
    const Player& player = *match.poolPlayer(poolId).player;
    return {
        {"id", poolId},
        {"player_id", player.id},
        {"player_name", player.name},
        {"role", player.role->code},
        {"image", pictureUrl(world, Art::Player, player.id)},
        {"is_captain", poolId == picks.captain},
        {"is_vicecaptain", poolId == picks.viceCaptain},
    };
}

QJsonObject describeRoleCounts(const Match& match, const Picks& picks)
{
    QJsonObject counts;
    // Goes through both sports, so the reply has the same keys for either; roles of the other
    // sport count 0. This needs a different countKey for each role: the all-rounders use ar and
    // allrounder, as a shared key would let the later count replace the earlier.
    for (const Sport& sport : sports()) {
        for (const Role& role : sport.roles)
            counts[role.countKey] = picks.countOf(match, role);
    }
    return counts;
}

/// The team that the entry named by `team_id` plays with, or 0 when the query names none.
int teamOfEntryInQuery(const Call& call)
{
    const int entryId = call.wholeQuery("team_id", 0);
    if (entryId == 0)
        return 0;
    // The user is part of the condition, so someone else's entry is refused just like a missing
    // one.
    return call.db
        .rowOr("Contest not found.", "SELECT team_id FROM contests WHERE id = ? AND user_id = ?",
               {entryId, call.userId})
        .integer("team_id");
}

Reply listTeams(const Call& call)
{
    const Match match = loadMatch(call, call.id(0));
    // Replayed once and shared by the user's teams, which are then all scored at the same moment.
    const Scorecard card(match, call.now);
    const int currentTeamId = teamOfEntryInQuery(call);
    return answer(jsonList(teamsOf(call, call.userId, match), [&](const Team& team) {
        const Picks& picks = team.picks;
        return QJsonObject{
            {"ID", team.id},
            {"ListmatchId", match.id},
            {"Name", QString("Team %1").arg(team.number)},
            {"Points", picks.points(card)},
            {"RemainingCredit", picks.creditsLeft(match)},
            {"IsSelected", team.id == currentTeamId},
            {"Captain", describeLeader(call, match, picks, picks.captain)},
            {"Vicecaptain", describeLeader(call, match, picks, picks.viceCaptain)},
            {"TeamA", describeClub(call, *match.clubs[Home])},
            {"TeamB", describeClub(call, *match.clubs[Away])},
            {"TeamACount", picks.countOf(match, Home)},
            {"TeamBCount", picks.countOf(match, Away)},
            {"PlayersType", describeRoleCounts(match, picks)},
        };
    }));
}

Reply previewTeam(const Call& call)
{
    // Settles who may look before anything is described: owners at any time, opponents once the
    // match has started. The match is taken from the team, as the path names only the team.
    const Team team = visibleTeam(call, call.userId, call.id(0));
    const Match match = loadMatch(call, team.matchId);
    QList<PoolPlayer> players = match.pool;
    // Filters a copy of the pool, so players come out in pool order and not in the order they were
    // picked.
    players.removeIf([&](const PoolPlayer& each) { return !team.picks.players.contains(each.id); });
    return answer(QJsonObject{
        {"Teams",
         QJsonObject{
             {"TeamAName", match.clubs[Home]->shortName},
             {"TeamBName", match.clubs[Away]->shortName},
             {"TeamACount", team.picks.countOf(match, Home)},
             {"TeamBCount", team.picks.countOf(match, Away)},
             {"CreditsLeft", team.picks.creditsLeft(match)},
         }},
        {"Players", describePlayers(call, match, players, team.picks)},
    });
}

} // namespace

void addTeamRoutes(Router& router)
{
    // The path decides the sport, and these wrappers pass it on to the shared handler.
    const auto saveCricketTeam = [](const Call& call) { return saveTeam(call, cricketId); };
    const auto saveKabaddiTeam = [](const Call& call) { return saveTeam(call, kabaddiId); };

    // Handlers read the placeholders by position, so their order matters: in the longer form 0 is
    // the match and 1 the team. The shorter form leaves out the last one, which hasArgument
    // detects.
    router.api.get("matches/playerList/{}", listPool);
    router.api.get("matches/playerList/{}/{}", listPool);
    router.api.post("teams/store", saveCricketTeam);
    router.api.post("teams/store/{}", saveCricketTeam);
    router.api.post("teams/kabaddi/store", saveKabaddiTeam);
    router.api.post("teams/kabaddi/store/{}", saveKabaddiTeam);
    router.api.get("teams/index/{}", listTeams);
    router.api.get("teams/index/show/{}", previewTeam);
}

} // namespace sandbox
