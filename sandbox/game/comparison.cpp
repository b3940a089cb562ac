/*
 * Compares one of the user's teams with another team of the same match, as totals and as three
 * groups of players. compare() loads both teams and their match, then hands them to a Comparison,
 * which scores both sides from one Scorecard taken at the current time. Throughout, the user's
 * team is side one and a positive lead means that the user is ahead.
 */
#include "accounts/users.h"
#include "content/pictures.h"
#include "game/teams.h"
#include "routes.h"

namespace sandbox {
namespace {

/// Two teams of one match, laid side by side.
class Comparison {
public:
    // Apart from the scorecard, the members are references, so the arguments must outlive the
    // object. compare() keeps them as locals until describe() has returned.
    Comparison(const World& world, const Match& match, const Team& own, const Team& other)
        : _world(world)
        , _match(match)
        , _card(match, world.now)
        , _own(own)
        , _other(other)
    {
    }

    QJsonObject describe() const { return {{"TeamDetail", describeTotals()}, {"Teams", describeSections()}}; }

private:
    QJsonObject describeTotals() const
    {
        const User user = loadUser(_world, _own.userId);
        const User opponent = loadUser(_world, _other.userId);
        const double ownPoints = _own.picks.points(_card);
        const double otherPoints = _other.picks.points(_card);
        return {
            {"team_one_name", user.teamName},
            {"team_one_image", user.pictureUrl},
            {"team_one_points", ownPoints},
            {"team_two_name", opponent.teamName},
            {"team_two_image", opponent.pictureUrl},
            {"team_two_points", otherPoints},
            {"message", verdict(ownPoints - otherPoints)},
        };
    }

    // The sign of the lead picks the verb and the number is shown without it: 212.5 against 230 in
    // a running match gives "You trail by 17.5 pts".
    QString verdict(double lead) const
    {
        const bool isOver = _match.hasEnded(_world.now);
        if (lead == 0)
            return isOver ? "The contest is a draw" : "The scores are level";
        const char* const ahead = isOver ? "won" : "lead";
        const char* const behind = isOver ? "lost" : "trail";
        return QString("You %1 by %2 pts").arg(lead > 0 ? ahead : behind).arg(std::abs(lead));
    }

    QJsonObject describeSections() const
    {
        QList<int> common;
        QList<int> otherCaptaincy;
        QList<int> onlyOwn;
        // Starts as the other team's full list and loses each shared player in the loop, so what
        // is left is that team's alone. With own 1, 2, 3 and other 2, 3, 4, the loop leaves 1 in
        // onlyOwn and 4 here.
        QList<int> onlyOther = _other.picks.players;
        for (const int id : _own.picks.players) {
            // removeOne() both tests for the id and takes it out, so it has to run before the
            // factors are compared.
            if (!onlyOther.removeOne(id))
                onlyOwn += id;
            else if (_own.picks.factorOf(id) == _other.picks.factorOf(id))
                common += id;
            else
                otherCaptaincy += id;
        }
        return {
            {"common_players", describeSection("Common players", common, common)},
            {"different_players", describeSection("Different players", onlyOwn, onlyOther)},
            {"same_players_different_caps",
             describeSection("Same players, different captaincy", otherCaptaincy, otherCaptaincy)},
        };
    }

    // Pairs the lists by position, so both must be equally long. Shared players are passed as the
    // same list twice; the differing ones match in number when both teams are of one size: 11 each
    // with 7 shared leaves 4 and 4.
    QJsonObject describeSection(const QString& title, const QList<int>& ownIds, const QList<int>& otherIds) const
    {
        QJsonArray pairs;
        double lead = 0;
        for (int i = 0; i < ownIds.size(); ++i) {
            pairs.append(QJsonArray{describePlayer(_own, ownIds[i]), describePlayer(_other, otherIds[i])});
            lead += _own.picks.pointsOf(ownIds[i], _card) - _other.picks.pointsOf(otherIds[i], _card);
        }
        // For 40 points against 52.5 this reads ": 12.5 pts behind". At a lead of zero it is
        // dropped and the title stands alone.
        const QString margin = QString(": %1 pts %2").arg(std::abs(lead)).arg(lead > 0 ? "ahead" : "behind");
        return {{"Message", lead == 0 ? title : title + margin}, {"Players", pairs}};
    }

    // Takes the id from the match's pool, which is not the player's own id; the reply carries
    // both. Points are counted with this team's picks, so one player may show different points on
    // the two sides.
    QJsonObject describePlayer(const Team& team, int poolId) const
    {
        const PoolPlayer& each = _match.poolPlayer(poolId);
        const Player& player = *each.player;
        const double points = team.picks.pointsOf(poolId, _card);
        return {
            {"id", poolId},
            {"player_id", player.id},
            {"user_id", team.userId},
            {"jointeam_id", team.id},
            {"name", player.name},
            {"image", pictureUrl(_world, Art::Player, player.id)},
            // Here, and only here, the app knows a raider as RAI.
            {"role", player.role->code == "raider" ? "RAI" : player.role->shortName},
            {"team", player.club->shortName},
            {"team_seq", each.side == Home ? "TeamA" : "TeamB"},
            {"points", points},
            {"points_text", QString("%1 pts").arg(points)},
            {"is_captain", poolId == team.picks.captain},
            {"is_vice_captain", poolId == team.picks.viceCaptain},
        };
    }

    const World& _world;
    const Match& _match;
    const Scorecard _card;
    const Team& _own;
    const Team& _other;
};

Reply compare(const Call& call, int sportId)
{
    const Body body = call.body({{"JoinId", Whole}, {"OpJoinId", Whole}});
    const Team other = visibleTeam(call, call.userId, body.whole("OpJoinId"));
    // The match comes from the other team, and the user's own team is then looked up within it,
    // which puts both sides on one pool and one scorecard.
    const Match match = loadMatch(call, other.matchId);
    match.requireSport(sportId);
    const Team own = ownTeam(call, call.userId, match, body.whole("JoinId"));
    return answer(Comparison(call, match, own, other).describe());
}

} // namespace

void addComparisonRoutes(Router& router)
{
    router.api.post("matches/live/compare", [](const Call& call) { return compare(call, cricketId); });
    router.api.post("matches/live/kabaddi/compare", [](const Call& call) { return compare(call, kabaddiId); });
}

} // namespace sandbox
