#include "core/state/enums.h"
#include "lobby/live/live_match.h"
#include "support/match_test.h"

namespace {

using lobby::LiveMatchScoreData;

constexpr auto scores = "matches/live/scores/9";
constexpr auto stats = "matches/live/my-teams/9";

TEST(InningsTest, EachSportWritesItsOwnScoreAndOnlyTwoInningsFit)
{
    const std::vector<LiveMatchScoreData> one{{3, 18.4f, 145}};
    const std::vector<LiveMatchScoreData> three{{10, 50, 300}, {4, 20.1f, 120}, {2, 5, 30}};
    struct Case {
        std::vector<LiveMatchScoreData> innings;
        int sport;
        bool firstTeam;
        std::array<QString, 2> texts;
    };
    const Case cases[] = {
        {one, core::cricketId, true, {"145/3 (18.4)", ""}},
        {one, core::kabaddiId, true, {" 145", ""}},
        {one, core::kabaddiId, false, {"145   ", ""}},
        {one, 2, true, {"", ""}},
        {three, core::kabaddiId, false, {"300/10 (50)", "120/4 (20.1)"}},
        {{}, core::cricketId, true, {"", ""}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(lobby::inningsTexts(each.innings, each.sport, each.firstTeam), each.texts);
}

class LiveTest : public MatchTest {
public:
    /// A running match of cricket, or with `Status` 7 a finished one.
    void openLive(int status = 3)
    {
        openMatches({match(R"("Status":)" + QByteArray::number(status) + R"(,"TotalTeams":2)")});
        tap("matchesListContainer/0");
        server.expectGet("contests/index/9")
            .reply(R"({"status":1,"data":[{"LadderId":1,"Title":"Level 1","TotalContest":1,"TotalTeams":1}]})");
        server.expectGet(scores).reply(R"({"status":1,"data":{"TeamOne":"VRT","TeamTwo":"KSC",
            "TeamA":[{"Runs":145,"Wickets":3,"Overs":18.4}],"TeamB":[{"Runs":20,"Wickets":0,"Overs":2},
            {"Runs":88,"Wickets":4,"Overs":12.3}],"StatusNote":"KSC need 38 runs"}})");
    }

    static QByteArray statsOf(int team, const QByteArray& player)
    {
        return QString(R"({"status":1,"data":{"Teams":[{"id":70,"teamnumber":1,"points":%1},
            {"id":71,"teamnumber":2,"points":40}],"Players":[{"ID":301,"PlayerName":"%2","Points":12.5,"Role":"BAT",
            "TeamShortName":"VRT","Team":"teamA","IsSelected":true,"IsCaptain":true}]}})")
            .arg(team)
            .arg(QString(player))
            .toUtf8();
    }
};

TEST_F(LiveTest, TheHeaderShowsEachSidesInningsAndResetsForTheNextMatch)
{
    openLive();
    EXPECT_EQ(frontScreen(), "LiveMatch");
    EXPECT_EQ(textOf("teamA_Score"), "145/3 (18.4)");
    EXPECT_EQ(textOf("teamB_Score"), "20/0 (2)");
    EXPECT_EQ(textOf("teamB_Score2"), "88/4 (12.3)");
    EXPECT_EQ(textOf("status_Note"), "KSC need 38 runs");
    EXPECT_EQ(textOf("matchStatusImage"), " Live");
    EXPECT_EQ(textOf("JoinedContest_MyTeam/0"), "Joined Contest");

    advance(20s);
    server.expectGet(scores).reply(R"({"status":1})");
    EXPECT_EQ(textOf("teamA_Score"), "145/3 (18.4)");

    pressBack();
    EXPECT_EQ(frontScreen(), "MatchesList");
    server.expectGet("matches/sport-types").reply(R"({"status":1})");
    server.expectGet(upcoming).reply(listOf({match(R"("Status":7)")}));
    tap("matchesListContainer/0");
    server.expectGet("contests/index/9").reply(R"({"status":1,"data":[]})");
    EXPECT_EQ(textOf("teamA_Score"), "0/0(00)");
    EXPECT_EQ(textOf("matchStatusImage"), " Completed");
    advance(20s);
    EXPECT_THAT(server.waiting(), ElementsAre("GET " + QString(scores)));
}

TEST_F(LiveTest, MyStatsFollowsTheChosenTeamAndDropsAReplyForAnotherChip)
{
    openLive();
    tap("JoinedContest_MyTeam/2");
    server.expectGet(scores);
    server.expectGet(stats).reply(statsOf(55, "Ishan Torvek"));
    EXPECT_THAT(texts("myStatsContainer/0"), testing::IsSupersetOf({"Ishan Torvek", "VRT", "BAT", "12.5 pts", "C"}));
    EXPECT_EQ(textOf("T0"), "T1 · 55 pts");

    advance(20s);
    server.expectGet(scores);
    const auto stale = server.expectGet(QString(stats) + "/70");
    EXPECT_FALSE(isLoading());
    tap("T1");
    stale.reply(statsOf(99, "Stale"));
    server.expectGet(QString(stats) + "/71").reply(statsOf(61, "Kabir Senvi"));
    EXPECT_THAT(texts("myStatsContainer/0"), Contains("Kabir Senvi"));
    EXPECT_TRUE(item("T1").property("selected").toBool());
    EXPECT_EQ(textOf("T0"), "T1 · 61 pts");

    tap("myStatsContainer/0");
    server.expectGet("matches/live/player-info/301").reply(R"({"status":1,"data":{"PlayerDetail":{"Name":"Kabir Senvi",
        "Team":"VRT","Credit":9.5,"Points":61},"Stats":[{"Name":"Runs","Score":"40","Point":"40"},
        {"Name":"Total Points","Score":"61","Point":"61"}]}})");
    EXPECT_EQ(frontScreen(), "PlayerPointsDetails");
    EXPECT_THAT(texts("playerPointsContainer"), testing::IsSupersetOf({"Runs", "40", "Total Points", "61"}));
    EXPECT_THAT(texts("playerPointsContainer"), Not(Contains("Total Points 61 61")));
    pressBack();
    EXPECT_EQ(frontScreen(), "LiveMatch");
}

TEST_F(LiveTest, TheBackKeyLeavesThePointsThenTheComparisonThenTheMatch)
{
    openLive();
    tap("joinedContestListContainer/0/Button_JoinedContestDetails");
    server.expectGet("contests/view/9/1?page=1&per_page=10").reply(R"({"status":1,"data":[{"ID":4,"Status":2,
        "ContestUsers":[{"contest_id":4,"Self":true,"Jointeam":{"ID":70}},{"Self":false,"Jointeam":{"ID":80},
        "User":{"team_name":"Rival"}}]}]})");
    tap("Button_Compare_Team");
    server.expectPost("matches/live/compare", R"({"JoinId":70,"OpJoinId":80})")
        .reply(R"({"status":1,"data":{"TeamDetail":{"team_one_name":"Me","team_two_name":"Rival",
            "team_one_points":12.5,"message":"You lead"},"Teams":{"common_players":{"Message":"Both picked",
            "Players":[[{"id":301,"name":"Ishan Torvek","role":"WK","is_captain":true,"team_seq":"TeamA"},
                        {"id":302,"name":"Ishan Torvek","role":"WK","is_vice_captain":true}]]},
            "different_players":{"Message":"Only one picked","Players":[[{"id":303,"name":"Dev Arnekar","role":"BAT"}]]},
            "same_players_different_caps":{"Message":"Different leaders","Players":[]}}}})");
    EXPECT_EQ(frontScreen(), "CompareTeam");
    EXPECT_EQ(textOf("ownTeam_Points"), "12.5");
    EXPECT_THAT(texts("common_PlayerContainer/0"), testing::IsSupersetOf({"C", "VC"}));
    EXPECT_FALSE(canTap("different_PlayerContainer/0/opponent"));
    EXPECT_FALSE(isShown("commom_Player_Different_Caps_Message"));

    tap("different_PlayerContainer/0/own");
    server.expectGet("matches/live/player-info/303").reply(R"({"status":1})");
    EXPECT_EQ(frontScreen(), "PlayerPointsDetails");
    pressBack();
    EXPECT_EQ(frontScreen(), "CompareTeam");
    pressBack();
    EXPECT_EQ(frontScreen(), "LiveMatch");
    pressBack();
    EXPECT_EQ(frontScreen(), "MatchesList");
}

} // namespace
