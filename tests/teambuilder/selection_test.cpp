#include "core/state/game_manager.h"
#include "support/app_test.h"
#include "teambuilder/preview/formation.h"
#include "teambuilder/rules/selection.h"

#include <random>

namespace {

using namespace teambuilder;
using core::cricketId;
using core::kabaddiId;

class SelectionTest : public AppTest {
public:
    Selection begin(int sportId, int roleLimit, int sideLimit)
    {
        game.l_currentSportType = sportId;
        std::vector<core::RolesResponce> limits{{.short_name = "TEAM", .max = sideLimit}};
        for (const Role& role : sportOf(sportId).roles)
            limits.push_back({.short_name = role.shortName, .min = 1, .max = roleLimit});
        copyRoleLimits(game, limits);
        Selection selection(game, sportOf(sportId));
        selection.HeaderDataClear();
        return selection;
    }

    std::optional<Refusal> pick(Selection& selection, const QString& role, float credit = 1,
                                const QString& side = "teamA")
    {
        PoolPlayer player{.ID = ++_lastId, .Role = role, .Credit = credit, .Team = side};
        return selection.GetPlayerData(player);
    }

    QString refusalText(Selection& selection, const QString& role, float credit = 1, const QString& side = "teamA")
    {
        return pick(selection, role, credit, side).value_or(Refusal{}).text;
    }

    device::Device services = phone.on(server);
    core::GameManager game{services};

private:
    int _lastId = 0;
};

TEST_F(SelectionTest, TheLastPlacesAreKeptForMissingRoles)
{
    const auto hint = [](const QString& end) { return Refusal{Refusal::Hint, "Please Select at least 1 " + end}; };
    const auto full = [](const QString& end) {
        return Refusal{Refusal::Toast, "You have selected the maximum number of " + end};
    };
    const struct {
        int sport;
        std::vector<int> picked;
        QString tapped;
        std::optional<Refusal> refusal;
    } cases[] = {
        {cricketId, {1, 0, 4, 5}, "keeper", hint("Batsmen.")},
        {cricketId, {1, 0, 4, 5}, "batsman", {}},
        {cricketId, {0, 0, 4, 5}, "allrounder", hint("Wicket Keeper.")},
        {cricketId, {4, 5, 0, 0}, "keeper", hint("All Rounder.")},
        {cricketId, {0, 5, 4, 0}, "batsman", hint("Bowler.")},
        {cricketId, {1, 4, 4, 0}, "batsman", {}},
        {cricketId, {0, 0, 0, 8}, "bowler", full("Bowlers.")},
        {cricketId, {1, 3, 3, 4}, "bowler", full("players.")},
        {kabaddiId, {3, 2, 1}, "raider", {}},
        {kabaddiId, {2, 0, 4}, "defender", hint("Raider .")},
        {kabaddiId, {3, 3, 0}, "raider", hint("All Rounder.")},
        {kabaddiId, {0, 3, 3}, "allrounder", hint("Defender .")},
        {kabaddiId, {0, 5, 0}, "raider", full("Raider.")},
        {kabaddiId, {0, 0, 0}, "coach", Refusal{Refusal::Silent}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Selection selection = begin(each.sport, 11, 11);
        for (size_t role = 0; role < each.picked.size(); ++role) {
            for (int count = 0; count < each.picked[role]; ++count)
                ASSERT_FALSE(pick(selection, sportOf(each.sport).roles[role].code));
        }
        EXPECT_EQ(pick(selection, each.tapped), each.refusal);
    }
}

TEST_F(SelectionTest, TheSideIsCheckedFirstThenTheCreditsThenTheRole)
{
    Selection selection = begin(cricketId, 1, 2);
    pick(selection, "keeper", 8.3F);
    pick(selection, "batsman", 82.4F);
    EXPECT_EQ(refusalText(selection, "keeper", 20), "You can select only 2 players from a team.");
    EXPECT_EQ(refusalText(selection, "keeper", 9.5, "teamB"), "Not enough credits to select this player");
    EXPECT_EQ(refusalText(selection, "keeper", 1, "teamB"), "You have selected the maximum number of Wicket Keepers.");
    EXPECT_FALSE(pick(selection, "bowler", 9.3F, "teamB"));
    EXPECT_EQ(game.totalCredits, 0);
    EXPECT_EQ(game.max_K_AR, 0) << "cricket's AR is not kabaddi's";
}

TEST_F(SelectionTest, RandomTapsKeepEveryCountTrueAndWithinItsLimit)
{
    std::mt19937 dice(4);
    for (const int sportId : {cricketId, kabaddiId}) {
        const Sport& sport = sportOf(sportId);
        const int sideLimit = sport.teamSize * 2 / 3;
        Selection selection = begin(sportId, 4, sideLimit);
        std::vector<PoolPlayer> pool;
        for (int id = 1; id <= 24; ++id)
            pool.push_back({.ID = id,
                            .Role = sport.roles[id % sport.roles.size()].code,
                            .Credit = float(800 / sport.teamSize + dice() % 50) / 10,
                            .Team = id <= 12 ? "teamA" : "teamB"});

        std::vector<int> order;
        int completeTeams = 0;
        for (int taps = 0; taps < 5000; ++taps) {
            PoolPlayer& tapped = pool[dice() % pool.size()];
            if (!selection.GetPlayerData(tapped) && std::erase(order, tapped.ID) == 0)
                order.push_back(tapped.ID);

            const auto picked = [&](auto test) {
                return std::ranges::count_if(order, [&](int id) { return test(pool[id - 1]); });
            };
            long tenthsLeft = 1000;
            for (const PoolPlayer& player : game.SelectdPlayer)
                tenthsLeft -= std::lround(player.Credit * 10);
            ASSERT_EQ(game.selectedPlayerID, order);
            ASSERT_TRUE(std::ranges::equal(game.SelectdPlayer, order, {}, &PoolPlayer::ID));
            ASSERT_EQ(std::ranges::count(pool, true, &PoolPlayer::IsSelected), std::ssize(order));
            ASSERT_EQ(game.playerCount, std::ssize(order));
            ASSERT_LE(game.playerCount, sport.teamSize);
            ASSERT_EQ(game.playerCount_TeamA, picked(isSideA));
            ASSERT_EQ(game.playerCount_TeamB, game.playerCount - game.playerCount_TeamA);
            ASSERT_LE(std::max(game.playerCount_TeamA, game.playerCount_TeamB), sideLimit);
            ASSERT_EQ(game.totalCredits, float(tenthsLeft) / 10);
            ASSERT_GE(tenthsLeft, 0);
            for (const Role& role : sport.roles) {
                ASSERT_EQ(game.*role.count, picked([&](const PoolPlayer& each) { return each.Role == role.code; }));
                ASSERT_LE(game.*role.count, 4);
                ASSERT_TRUE(game.*role.count > 0 || !selection.isComplete());
            }
            completeTeams += selection.isComplete();
        }
        EXPECT_GT(completeTeams, 0);
    }
}

TEST(FormationTest, RolesSplitIntoRowsAndNamesAreShortened)
{
    const auto firstRow = [](int sportId, const QString& role, int players, bool saved) {
        return firstRowSize(sportOf(sportId), *sportOf(sportId).role(role), players, saved);
    };
    EXPECT_EQ(firstRow(cricketId, "bowler", 6, true), 4);
    EXPECT_EQ(firstRow(cricketId, "bowler", 5, false), 3);
    EXPECT_EQ(firstRow(kabaddiId, "raider", 5, true), 4);
    EXPECT_EQ(firstRow(kabaddiId, "defender", 3, true), 2);
    EXPECT_EQ(firstRow(kabaddiId, "defender", 3, false), 3);

    EXPECT_EQ(tokenName("Ravi Das Kumar Pal"), "R Das Kuma..");
    EXPECT_EQ(tokenName("Aman Verma"), "A Verma");
    EXPECT_EQ(tokenName("Aman"), "A");
    EXPECT_EQ(tokenName(""), "");

    const auto badge = [](int id, bool isCaptain, bool isViceCaptain) {
        return leaderBadge({.ID = id, .IsCaptain = isCaptain, .IsVicecaptain = isViceCaptain}, 1, 2);
    };
    EXPECT_EQ(badge(1, false, false), "C");
    EXPECT_EQ(badge(3, true, false), "C");
    EXPECT_EQ(badge(1, false, true), "VC") << "the chosen captain whom the server marks vice-captain";
    EXPECT_EQ(badge(2, true, false), "VC");
    EXPECT_EQ(badge(3, false, false), "");
}

} // namespace
