#include "demo/career.h"

#include "content/notifications.h"
#include "game/contests.h"
#include "ladder/keys.h"
#include "money/cash.h"

namespace sandbox {
namespace {

/// One day's match, with what the user does once it is over.
struct Round {
    int level;
    int won;
    int lost;
    int drawn = 0;
    int redeemAt = 0;
    int withdrawal = 0;
};

QList<Round> pastRounds()
{
    QList<Round> rounds;
    // Enough early stumbles for a second page of completed matches in each sport.
    for (int i = 0; i < 9; ++i)
        rounds += {{.level = 1, .won = 1, .lost = 1}, {.level = 2, .won = 0, .lost = 1}};
    rounds += {
        {.level = 1, .won = 7, .lost = 2},
        {.level = 2, .won = 5, .lost = 2},
        {.level = 3, .won = 3, .lost = 2},
        {.level = 4, .won = 1, .lost = 0},
        {.level = 5, .won = 7, .lost = 1},
        {.level = 6, .won = 6, .lost = 0},
        {.level = 7, .won = 5, .lost = 1, .redeemAt = 8},
        {.level = 8, .won = 1, .lost = 0},
        {.level = 9, .won = 1, .lost = 0, .withdrawal = 5'000},
        {.level = 10, .won = 5, .lost = 0},
        {.level = 11, .won = 4, .lost = 1},
        {.level = 12, .won = 4, .lost = 0, .redeemAt = 13, .withdrawal = 50'000},
        {.level = 13, .won = 1, .lost = 0, .withdrawal = 40'000},
        {.level = 14, .won = 0, .lost = 1, .withdrawal = 25'000},
        {.level = 1, .won = 2, .lost = 1, .drawn = 1},
        {.level = 1, .won = 11, .lost = 1},
    };
    return rounds;
}

class Career {
public:
    Career(const World& today, int userId)
        : _today(today)
        , _userId(userId)
    {
    }

    void playPast()
    {
        const QList<Round> rounds = pastRounds();
        for (qsizetype i = 0; i < rounds.size(); ++i) {
            const qsizetype daysAgo = rounds.size() - i;
            playRound(rounds[i], sportWithId(daysAgo % 2 == 1 ? cricketId : kabaddiId), _today.now - daysAgo * day);
        }
        markNotificationsRead(_today, _userId);
    }

    /// These last for hours, so that there is something live to look at long after the first start.
    void joinLiveMatches()
    {
        const Time start = _today.now - 4 * hour;
        const World before = _today.at(start - 10 * minute);
        deposit(before, _userId, rupees(2'000), "TOPUP10");
        buyKeys(before, _userId, levelAt(1), 56, "BRONZE10");
        for (const Sport& sport : sports()) {
            const Match match = scheduleMatch(before, sport, start, 6 * hour);
            join(before, match, 1, Results(8, Result::Open));
            join(before, match, 1, Results(4, Result::Open));
            join(before, match, 2, {Result::Open});
        }
    }

    /// Leaves the next match of each sport without a team, the second with one, and the third with two.
    void joinUpcomingMatches()
    {
        fillSchedule(_today);
        for (const Sport& sport : sports()) {
            const QList<Match> upcoming = upcomingMatches(_today, sport);
            join(_today, upcoming[1], 1, Results(2, Result::Open));
            join(_today, upcoming[2], 1, Results(8, Result::Open));
            join(_today, upcoming[2], 2, {Result::Open});
        }
        deposit(_today, _userId, rupees(10'000));
        buyKeys(_today, _userId, levelAt(10), 1);
    }

private:
    void playRound(const Round& round, const Sport& sport, Time start)
    {
        const World before = _today.at(start - hour);
        const Results results =
            Results(round.drawn, Result::Drawn) + Results(round.won, Result::Won) + Results(round.lost, Result::Lost);
        const Level& level = levelAt(round.level);
        if (const int missing = static_cast<int>(results.size()) - keysHeld(before, _userId, level.number);
            missing > 0) {
            deposit(before, _userId, priceOfKeys(level, missing));
            buyKeys(before, _userId, level, missing);
        }
        join(before, scheduleMatch(before, sport, start), level.number, results);

        const World after = _today.at(start + hour);
        settleContests(after);
        if (round.redeemAt != 0)
            redeemKeys(after, _userId, levelAt(round.redeemAt), 1);
        if (round.withdrawal != 0)
            withdraw(after, _userId, rupees(round.withdrawal));
    }

    /// Builds a new team and enters it.
    void join(const World& world, const Match& match, int level, const Results& results)
    {
        joinContests(world, createTeam(world, _userId, match, draftPicks(match, _dice)), levelAt(level), results);
    }

    const World& _today;
    int _userId;
    Dice _dice{2026};
};

} // namespace

void playCareer(const World& today, int userId)
{
    Career career(today, userId);
    career.playPast();
    career.joinLiveMatches();
    career.joinUpcomingMatches();
}

} // namespace sandbox
