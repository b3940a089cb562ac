/*
 * Lets a user stake keys on contests, swap the team in one, and list what was joined. Joining
 * checks the request here and leaves keys, bots and rows to joinContests(). The lists read the
 * contests table and work out points and ranks afresh from a Scorecard at the current time, while
 * the list of won contests relies on the result stored at settlement.
 */
#include "accounts/gaming_controls.h"
#include "accounts/users.h"
#include "game/contests.h"
#include "routes.h"

namespace sandbox {
namespace {

// The numbers go out in the reply as they are, so they are part of what the app reads.
enum class ContestStatus { WaitingForOpponent = 1, OpponentFound = 2 };

Reply join(const Call& call)
{
    const Body body = call.body({{"JointeamId", Whole}, {"LadderId", Whole}, {"qty", Whole}, {"ListmatchId", Whole}});
    const Match match = loadMatch(call, body.whole("ListmatchId"));
    const Team team = ownTeam(call, call.userId, match, body.whole("JointeamId"));
    const int quantity = body.whole("qty");
    // Checked before the list of results is built, since its length is this number and
    // joinContests() takes that many keys.
    require(quantity >= 1, "Quantity is required.");
    require(quantity <= mostKeysPerJoin,
            QString("You can join with a maximum of %1 keys at a time.").arg(mostKeysPerJoin));

    // The rigged result is read once and repeated, so a quantity of 3 makes three contests with
    // the same team and the same wanted end. joinContests() itself turns down a match that has
    // started.
    joinContests(call, team, levelAt(body.whole("LadderId")), Results(quantity, riggedResult(call)));
    return done(QString("You joined %1.").arg(counted(quantity, "contest")));
}

// The id in the path is the contest and the one in the body is the new team.
Reply switchTeam(const Call& call)
{
    const Body body = call.body({{"id", Whole}, {"ListmatchId", Whole}});
    const Match match = loadMatch(call, body.whole("ListmatchId"));
    match.requireNotStarted(call.now);
    const Team team = ownTeam(call, call.userId, match, body.whole("id"));
    // The user and the match in the condition keep the change to the caller's own contest in the
    // team's own match; otherwise no row changes and the request is refused. The bot's team stays
    // as it is, and settlement scores whichever teams the row then names.
    const int switched = call.db.run("UPDATE contests SET team_id = ? WHERE id = ? AND user_id = ? AND match_id = ?",
                                     {team.id, call.id(0), call.userId, match.id});
    require(switched == 1, "Contest not found.");
    return done("Team switched successfully.");
}

Reply listJoinedLevels(const Call& call)
{
    const Match match = loadMatch(call, call.id(0));
    // One row for each level, named by its lowest contest id. Three contests at a level with two
    // different teams give TotalContest 3 and TotalTeams 2.
    const QList<Row> joined = call.db.rows("SELECT level, MIN(id) AS id, COUNT(*) AS contests, "
                                           "COUNT(DISTINCT team_id) AS teams FROM contests "
                                           "WHERE user_id = ? AND match_id = ? GROUP BY level ORDER BY level",
                                           {call.userId, match.id});
    return answer(jsonList(joined, [&](const Row& row) {
        return QJsonObject{
            {"Id", row.integer("id")},
            {"ListmatchId", match.id},
            {"LadderId", row.integer("level")},
            {"Title", levelAt(row.integer("level")).title()},
            {"TotalContest", row.integer("contests")},
            {"TotalTeams", row.integer("teams")},
        };
    }));
}

QJsonObject describeContest(const Call& call, const Match& match, const Scorecard& card, const Row& contest)
{
    const int contestId = contest.integer("id");
    // Describes one side against the other, and is called with the two swapped for the opponent's
    // entry. Level points rank both sides 1 and give neither a win, because only Lost ranks 2 and
    // only Won counts as a win.
    const auto describeEntry = [&](const Team& team, const Team& rival) {
        const User user = loadUser(call, team.userId);
        const double points = team.picks.points(card);
        const Result standing = resultOf(points, rival.picks.points(card));
        return QJsonObject{
            {"Id", contestId},
            {"contest_id", contestId},
            {"listmatch_id", match.id},
            // The app switches teams by this number, so it names the entry: one team may be in many contests.
            {"jointeam_id", contestId},
            {"Jointeam", QJsonObject{{"ID", team.id}, {"listmatch_id", match.id}, {"teamnumber", team.number}}},
            {"user_id", user.id},
            {"User",
             QJsonObject{
                 {"Id", user.id}, {"name", user.name}, {"team_name", user.teamName}, {"image", user.pictureUrl}}},
            {"Self", user.id == call.userId},
            {"Points", points},
            {"Rank", standing == Result::Lost ? 2 : 1},
            {"is_win", standing == Result::Won},
        };
    };

    const Team own = loadTeam(call, contest.integer("team_id"));
    const Team opponent = loadTeam(call, contest.integer("opponent_team_id"));
    // The bot is there from the start, but shows itself only with the line-ups, so that both states can be seen.
    const bool isPaired = match.hasLineUps(call.now);
    QJsonArray entries{describeEntry(own, opponent)};
    if (isPaired)
        entries.append(describeEntry(opponent, own));
    return {
        {"ID", contestId},
        {"listmatch_id", match.id},
        {"ladder_id", contest.integer("level")},
        {"Status", static_cast<int>(isPaired ? ContestStatus::OpponentFound : ContestStatus::WaitingForOpponent)},
        {"IsSwitchTeam", !match.hasStarted(call.now)},
        {"ContestUsers", entries},
    };
}

// The contest rows are all read, but only the page's slice is described, as each one loads two
// teams and their users. The scorecard is shared, so the whole page is scored at one moment.
Reply listContests(const Call& call, bool onlyWon)
{
    const Match match = loadMatch(call, call.id(0));
    const Scorecard card(match, call.now);
    const Page page = call.page(10);
    // With onlyWon false, "NOT ?" is true and lets each result through; with it true, only rows
    // stored as Won pass. A contest therefore joins the won list once it is settled, not while its
    // team merely leads.
    const QList<Row> contests = call.db.rows(
        "SELECT * FROM contests WHERE user_id = ? AND match_id = ? AND level = ? AND (NOT ? OR result = ?) ORDER BY id",
        {call.userId, match.id, levelAt(call.id(1)).number, onlyWon, static_cast<int>(Result::Won)});

    const auto describe = [&](const Row& contest) { return describeContest(call, match, card, contest); };
    QJsonObject reply = envelope(Verdict::Done, "Success", jsonList(contests.mid(page.offset(), page.size), describe));
    // The total before the cut: 23 contests report 23 here though a page holds 10.
    reply["TotalRecord"] = contests.size();
    reply["currentPage"] = page.number;
    return json(reply);
}

} // namespace

void addContestRoutes(Router& router)
{
    // Joining is the one route here wrapped in the break check; switching teams and viewing stay
    // open during a break.
    router.api.post("contests/store", unlessOnBreak(join));
    router.api.post("contests/switch-team/{}", switchTeam);
    router.api.get("contests/index/{}", listJoinedLevels);
    router.api.get("contests/view/{}/{}", [](const Call& call) { return listContests(call, false); });
    router.api.get("contests/view/won/{}/{}", [](const Call& call) { return listContests(call, true); });
}

} // namespace sandbox
