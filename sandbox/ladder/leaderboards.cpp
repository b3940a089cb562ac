/*
 * Works out the leaderboards from won contests on each request, without storing any standings.
 * standingsOn gathers and sorts the players of a board, and showLeaderboard numbers them in that
 * order. Bots get additional points drawn from Dice, and the prizes are only shown on a page.
 */
#include "accounts/users.h"
#include "base/dice.h"
#include "game/contests.h"
#include "http/html.h"
#include "routes.h"

namespace sandbox {
namespace {

// A win at Level 5 earns 50 points. It is also the least that a bot gets on top of its own wins.
constexpr int pointsPerLevelWon = 10;

struct Leaderboard {
    int id;
    const char* name;
    // The period is counted back from the present moment, not from the start of a calendar week or
    // month.
    int days;
    // In rupees; the lower prizes are percentages of it.
    int firstPrize;
    /// The most points that a bot can have from playing other people.
    int bestBot;
};

constexpr Leaderboard leaderboards[] = {
    {1, "Weekly Climbers", 7, 10'000, 1'500},
    {2, "Monthly Masters", 30, 1'00'000, 6'000},
};

const Leaderboard& leaderboardWithId(int id)
{
    // On an unknown id the search returns the end of the array, so the check must come before the
    // pointer is followed.
    const auto* board = std::ranges::find(leaderboards, id, &Leaderboard::id);
    require(board != std::end(leaderboards), "Leaderboard not found.");
    return *board;
}

struct Standing {
    int userId;
    int wins;
    int points;
};

/// The bots, everyone who has won in the board's period, and whoever is asking; best first.
QList<Standing> standingsOn(const Call& call, const Leaderboard& board)
{
    QList<Standing> standings;
    // The conditions on contests stand in the join and not in a WHERE, so users without a win keep
    // a row with 0 wins, and HAVING can still let in the bots and the asking user. A win belongs
    // to the period by the end of its match.
    for (const Row& row : call.db.rows("SELECT users.id, is_bot, COUNT(level) AS wins, SUM(level) AS levels FROM users "
                                       "LEFT JOIN contests ON user_id = users.id AND result = ? "
                                       "AND match_id IN (SELECT id FROM matches WHERE ends_at > ?) "
                                       "GROUP BY users.id HAVING is_bot OR wins > 0 OR users.id = ?",
                                       {static_cast<int>(Result::Won), call.now - board.days * day, call.userId})) {
        const int userId = row.integer("id");
        // Seeding with board and user gives a bot its own number for each board, without storing
        // it.
        const int elsewhere = row.flag("is_bot") ? Dice{board.id, userId}.between(pointsPerLevelWon, board.bestBot) : 0;
        // Wins at Levels 3 and 5 sum to 8 levels and give 80 points.
        standings.append({userId, row.integer("wins"), row.integer("levels") * pointsPerLevelWon + elsewhere});
    }
    // Being stable, the sort leaves players with equal points in the order of the query.
    std::ranges::stable_sort(standings, std::greater(), &Standing::points);
    return standings;
}

Reply listLeaderboards(const Call& call)
{
    QJsonObject reply = envelope(Verdict::Done, "Success");
    reply["leaderboard"] = jsonList(leaderboards, [&](const Leaderboard& board) {
        return QJsonObject{
            {"id", board.id}, {"name", board.name}, {"prize_url", call.url(QString("/prizes/%1").arg(board.id))}};
    });
    return json(reply);
}

Reply showLeaderboard(const Call& call)
{
    const Leaderboard& board = leaderboardWithId(call.body({{"leaderboard_id", Whole}}).whole("leaderboard_id"));
    // Counted up while the rows are written out, so it relies on standingsOn putting the best
    // first. Equal points still get successive ranks. A player with no points, who can only be the
    // asking user, gets 0.
    int rank = 0;
    return answer(jsonList(standingsOn(call, board), [&](const Standing& standing) {
        const User user = loadUser(call, standing.userId);
        return QJsonObject{
            {"user_id", user.id},        {"team_name", user.teamName},
            {"image", user.pictureUrl},  {"lineup", standing.points > 0 ? ++rank : 0},
            {"quantity", standing.wins}, {"earn_points", standing.points},
        };
    }));
}

Reply showPrizes(const Call& call)
{
    const Leaderboard& board = leaderboardWithId(call.id(0));
    // For the weekly board with its first prize of 10,000 rupees, the shares come to 10,000,
    // 5,000, 2,500 and 500.
    const auto share = [&](int percent) { return readableMoney(rupees(board.firstPrize) * percent / 100); };
    return html::page(
        board.name,
        html::paragraph(QString("Each contest won in the last %1 days earns %2 points times its level. "
                                "The prizes are for show: the sandbox does not pay them.")
                            .arg(board.days)
                            .arg(pointsPerLevelWon))
            + html::table(
                {{"Rank 1", share(100)}, {"Rank 2", share(50)}, {"Rank 3", share(25)}, {"Ranks 4 to 10", share(5)}}));
}

} // namespace

void addLeaderboardRoutes(Router& router)
{
    router.api.get("users/list-leaderboard", listLeaderboards);
    router.api.post("users/leaderboard", showLeaderboard);
    // Registered as a page and not under the API, because prize_url in the list of leaderboards
    // leads here.
    router.pages.get("prizes/{}", showPrizes);
}

} // namespace sandbox
