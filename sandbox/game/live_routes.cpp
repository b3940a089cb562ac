/*
 * Answers the app's questions about a match in play: the score, the pool ranked by points, and how
 * one player earned theirs. Each handler loads the match and builds a Scorecard for the current
 * time, so a later request may show other numbers. The ranking weighs points by a team's picks,
 * while the breakdown for one player uses the plain points.
 */
#include "content/pictures.h"
#include "game/teams.h"
#include "routes.h"

namespace sandbox {
namespace {

// For 112 balls, 18 full overs make 180 and the 4 balls left make 184, sent as 18.4. The division
// has to stay in whole numbers until the last step. The app gets a list with a single innings.
QJsonArray describeInnings(const Score& score)
{
    // Overs are written as overs and balls: 18.4 is eighteen overs and four balls.
    const int tenths = score.balls / 6 * 10 + score.balls % 6;
    return {QJsonObject{{"Runs", score.runs}, {"Wickets", score.wickets}, {"Overs", tenths / 10.0}}};
}

Reply showScore(const Call& call)
{
    const Match match = loadMatch(call, call.id(0));
    const Scorecard card(match, call.now);
    return answer(QJsonObject{
        {"Listmatch_id", match.id},
        {"TeamOne", match.clubs[Home]->shortName},
        {"TeamTwo", match.clubs[Away]->shortName},
        {"TeamA", describeInnings(card.score(Home))},
        {"TeamB", describeInnings(card.score(Away))},
        {"StatusNote", card.note()},
    });
}

/// The whole pool, best first, with the players of one of the user's teams marked.
Reply showStats(const Call& call)
{
    const Match match = loadMatch(call, call.id(0));
    const Scorecard card(match, call.now);
    const QList<Team> teams = teamsOf(call, call.userId, match);
    // Without a team in the path, the user's first team is marked. value(0) gives an empty team
    // when there is none, where indexing would run off the list; the pool is then shown with
    // nobody selected.
    const Picks picks = (call.hasArgument(1) ? ownTeam(call, call.userId, match, call.id(1)) : teams.value(0)).picks;
    // A copy, because sorting must not touch the match's own pool.
    QList<PoolPlayer> players = match.pool;
    // Sorted by points as the chosen team counts them, so a captain may rank above a player with
    // more plain points. The stable sort keeps players with equal points in pool order.
    std::ranges::stable_sort(players, std::greater(),
                             [&](const PoolPlayer& each) { return picks.pointsOf(each.id, card); });

    const auto describeTeam = [&](const Team& team) {
        return QJsonObject{{"id", team.id}, {"teamnumber", team.number}, {"points", team.picks.points(card)}};
    };
    const auto describePlayer = [&](const PoolPlayer& each) {
        const Player& player = *each.player;
        return QJsonObject{
            {"ID", each.id},
            {"PlayerName", player.name},
            {"Image", pictureUrl(call, Art::Player, player.id)},
            {"Role", player.role->shortName},
            {"Credits", static_cast<int>(player.credit)},
            {"Team", each.side == Home ? "teamA" : "teamB"},
            {"TeamShortName", player.club->shortName},
            {"Points", picks.pointsOf(each.id, card)},
            {"IsSelected", picks.players.contains(each.id)},
            {"IsCaptain", each.id == picks.captain},
            {"IsViceCaptain", each.id == picks.viceCaptain},
        };
    };
    return answer(
        QJsonObject{{"Teams", jsonList(teams, describeTeam)}, {"Players", jsonList(players, describePlayer)}});
}

QJsonObject describeStat(const QString& name, const QString& score, int points)
{
    return {{"Name", name}, {"Score", score}, {"Point", QString::number(points)}};
}

// The match is found from the pool id alone, so the sport check is what stops one sport's route
// from answering for a player of the other.
Reply showPlayerPoints(const Call& call, int sportId)
{
    const int poolId = call.id(0);
    const Match match = matchOfPoolPlayer(call, poolId);
    match.requireSport(sportId);
    const Player& player = *match.poolPlayer(poolId).player;
    const Scorecard card(match, call.now);

    QJsonArray stats = jsonList(match.sport->scoring, [&](const Scoring& scoring) {
        const int count = card.count(poolId, scoring.feat);
        const QString yesOrNo = count > 0 ? "Yes" : "No";
        // Started is shown as Yes or No, other feats as a count. Points are the count times the
        // feat's worth either way: 3 of a feat worth 10 gives Score "3" and Point "30".
        return describeStat(scoring.name, scoring.feat == Feat::Started ? yesOrNo : QString::number(count),
                            count * scoring.points);
    });
    // The total is asked of the scorecard, not summed from the rows above, and goes last with an
    // empty score.
    stats.append(describeStat("Total Points", {}, card.points(poolId)));
    return answer(QJsonObject{
        {"PlayerDetail",
         QJsonObject{
             {"Name", player.name},
             {"Team", player.club->shortName},
             {"Image", pictureUrl(call, Art::Player, player.id)},
             {"Credit", player.credit},
             {"Points", card.points(poolId)},
         }},
        {"Stats", stats},
    });
}

} // namespace

void addLiveRoutes(Router& router)
{
    router.api.get("matches/live/scores/{}", showScore);
    // Both paths lead to showStats(), which tells them apart by whether a second argument is
    // present.
    router.api.get("matches/live/my-teams/{}", showStats);
    router.api.get("matches/live/my-teams/{}/{}", showStats);
    router.api.get("matches/live/player-info/{}", [](const Call& call) { return showPlayerPoints(call, cricketId); });
    router.api.get("matches/live/kabaddi/player-info/{}",
                   [](const Call& call) { return showPlayerPoints(call, kabaddiId); });
}

} // namespace sandbox
