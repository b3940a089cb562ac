/*
 * Runs a contest from the staked key to its payout. joinContests() takes the keys, has a bot draft
 * a team for each contest and writes the rows; settleContests() later finds open rows of ended
 * matches and settles them by user, match and level. Both score with a Scorecard set to the
 * match's end, which is how a result can be steered before play begins.
 */
#include "game/contests.h"

#include "content/notifications.h"
#include "ladder/keys.h"
#include "money/wallet.h"

namespace sandbox {
namespace {

// Enough to beat, or lose to, any team but one of the very best or worst that the pool allows.
constexpr int draftsToRig = 5000;

// The wanted result is seen from the user's side, so the rival's points, which are the user's, go
// first into resultOf(). A draw copies the user's picks. An open result takes the first draft; a
// win or loss redrafts until it fits or the limit is spent, and then the last draft stands.
Picks opponentPicks(const Match& match, const Picks& rival, Result wanted, Dice& dice)
{
    if (wanted == Result::Drawn)
        return rival;
    Picks picks = draftPicks(match, dice);
    if (wanted != Result::Open) {
        const Scorecard card(match, match.endsAt);
        const double rivalPoints = rival.points(card);
        for (int i = 0; i < draftsToRig && resultOf(rivalPoints, picks.points(card)) != wanted; ++i)
            picks = draftPicks(match, dice);
    }
    return picks;
}

void payReward(const World& world, int userId, const QString& description, int reward, int contests)
{
    // One wallet row covers the whole group: a reward of 50 for 3 contests pays 150 rupees. With
    // no reward or no such contests, no row is written.
    if (reward > 0 && contests > 0)
        moveMoney(world, userId, {MoneyKind::Reward, description, {.winning = rupees(reward) * contests}});
}

/// One user's contests at one level of a match are settled together, so each kind of outcome is one history row.
void settle(const World& world, int userId, const Match& match, const Level& level)
{
    const Scorecard card(match, match.endsAt);
    const auto pointsOf = [&](int teamId) { return loadTeam(world, teamId).picks.points(card); };
    const QList<Row> contests = world.db.rows("SELECT * FROM contests WHERE user_id = ? AND match_id = ? AND level = ?",
                                              {userId, match.id, level.number});
    QMap<Result, int> tally;
    for (const Row& contest : contests) {
        const Result result =
            resultOf(pointsOf(contest.integer("team_id")), pointsOf(contest.integer("opponent_team_id")));
        // Storing the result takes the row out of Open, so the next settleContests() won't pay it
        // again.
        world.db.run("UPDATE contests SET result = ? WHERE id = ?", {static_cast<int>(result), contest.integer("id")});
        ++tally[result];
    }

    const int won = tally[Result::Won];
    // A win earns a key for the next level and a draw returns one for the same level. At level 2,
    // three wins and a draw give three level 3 keys and one level 2 key. The top level has no next
    // key, so a win there brings only its reward.
    if (won > 0 && level.number < topLevel)
        moveKeys(world, userId, {KeyKind::Win, level.number + 1, won, match.id});
    if (const int drawn = tally[Result::Drawn]; drawn > 0)
        moveKeys(world, userId, {KeyKind::Refund, level.number, drawn, match.id});
    payReward(world, userId, level.title() + " win reward", level.winReward, won);
    payReward(world, userId, level.title() + " Lose & Get reward", level.loseReward, tally[Result::Lost]);
    notify(world, userId, Topic::Contest, match.name() + ": result",
           QString("You won %1 of %2 at %3.")
               .arg(QString::number(won), counted(static_cast<int>(contests.size()), "contest"), level.title()));
}

} // namespace

Result resultOf(double points, double opponentPoints)
{
    if (points == opponentPoints)
        return Result::Drawn;
    return points > opponentPoints ? Result::Won : Result::Lost;
}

void joinContests(const World& world, const Team& team, const Level& level, const Results& results)
{
    const Match match = loadMatch(world, team.matchId);
    match.requireNotStarted(world.now);
    // The keys for the whole batch go in one movement, before any contest is written: three
    // results move -3.
    moveKeys(world, team.userId, {KeyKind::Join, level.number, -static_cast<int>(results.size()), match.id});

    const QList<Row> bots = world.db.rows("SELECT id FROM users WHERE is_bot ORDER BY id");
    // The highest contest id is part of the seed, so joining again with the same team rolls
    // afresh.
    Dice dice{team.id, world.db.count("SELECT MAX(id) FROM contests")};
    for (const Result result : results) {
        const int botId = dice.oneOf(bots).integer("id");
        const Team opponent = createTeam(world, botId, match, opponentPicks(match, team.picks, result, dice));
        world.db.run(
            "INSERT INTO contests (user_id, match_id, level, team_id, opponent_team_id) VALUES (?, ?, ?, ?, ?)",
            {team.userId, match.id, level.number, team.id, opponent.id});
    }
}

Result riggedResult(const World& world)
{
    // Results are stored by number, here and in the contests table, so the enum's values must keep
    // their meaning. Text that isn't a number reads as 0, which is Open.
    return static_cast<Result>(world.setting("rigged_result").toInt());
}

void rigResults(const World& world, Result result)
{
    world.setSetting("rigged_result", static_cast<int>(result));
}

void settleContests(const World& world)
{
    for (const Row& due : world.db.rows("SELECT DISTINCT user_id, match_id, level, ends_at FROM contests "
                                        "JOIN matches ON matches.id = match_id WHERE result = ? AND ends_at <= ? "
                                        "ORDER BY ends_at, level",
                                        {static_cast<int>(Result::Open), world.now})) {
        // The world is set to the match's end, not to now, however late this runs. Matches are
        // taken in the order they ended.
        settle(world.at(due.time("ends_at")), due.integer("user_id"), loadMatch(world, due.integer("match_id")),
               levelAt(due.integer("level")));
    }
}

int matchesWon(const World& world, int userId)
{
    // Counts matches, not contests: five wins in one match add one.
    return world.db.count("SELECT COUNT(DISTINCT match_id) FROM contests WHERE user_id = ? AND result = ?",
                          {userId, static_cast<int>(Result::Won)});
}

} // namespace sandbox
