#include "core/state/game_manager.h"
#include "support/match_test.h"
#include "teambuilder/screens.h"

#include <QSignalSpy>

namespace {

constexpr auto savedTeams = R"({"status":1,"data":[{"ID":70,"Name":"Team 1","RemainingCredit":1.5,"Points":41.5,
    "TeamACount":6,"TeamBCount":5,"PlayersType":{"wk":2,"bat":3,"ar":3,"bowl":3}}]})";

/// Players 1 to 11 are the saved team, led by 1 and 2. Keepers 1 and 2 are in it; keepers 12 and 13 are not.
QByteArray pool(bool ofSavedTeam)
{
    QByteArrayList players{R"({"ID":14,"Role":"coach"})"};
    for (int id = 1; id <= 13; ++id) {
        const auto flag = [&](bool set) { return ofSavedTeam && set ? "true" : "false"; };
        const QString role = id <= 2 || id >= 12 ? "keeper" : QStringList{"batsman", "allrounder", "bowler"}[id % 3];
        players.append(
            QString(R"({"ID":%1,"Playerid":50%1,"MatchplayerId":90%1,"Name":"P N%1","Role":"%2","Credit":%3,"Team":"%4",
            "IsPlaying":%5,"IsSelected":%6,"IsCaptain":%7,"IsVicecaptain":%8})")
                .arg(id)
                .arg(role, id == 12 ? "10.5" : "9", id % 2 ? "teamA" : "teamB", id == 2 ? "0" : "2", flag(id <= 11),
                     flag(id == 1), flag(id == 2))
                .toUtf8());
    }
    return R"({"status":1,"data":{"TimeRemaining":61,"Players":[)" + players.join(',') + "]}}";
}

class BuilderTest : public MatchTest {
public:
    void openNewTeam()
    {
        tap("Level_Container/0/Join");
        server.expectGet("matches/playerList/9").reply(pool(false));
    }

    void rework(const QString& button)
    {
        openContest(1);
        tap("Contest_MyTeam/2");
        server.expectGet("teams/index/9").reply(savedTeams);
        tap(button);
        server.expectGet("matches/playerList/9/70").reply(pool(true));
    }

    void toggle(int row) { tap(QString("playerScroll/%1/Button_PlayerSelect").arg(row)); }
    QStringList listed(const QString& pattern) { return texts("playerScroll").filter(QRegularExpression(pattern)); }
};

TEST_F(BuilderTest, ListsARoleByLineUpAndCreditsAndRedrawsOnlyThePickedRow)
{
    openContest(0);
    openNewTeam();
    EXPECT_THAT(listed("^P |^[A-Z ]+$"), ElementsAre("PLAYING", "P N12", "P N1", "P N13", "NOT PLAYING", "P N2"));
    EXPECT_EQ(textOf("playerSelect_Msg"), "Pick 1-4 Wicket-Keeper.");
    tap("Credits_Filter");
    tap("Credits_Filter");
    EXPECT_THAT(listed("^P "), ElementsAre("P N1", "P N13", "P N12", "P N2"));

    const QSignalSpy redrawn(teambuilder::builder().playerScroll.model(), &QAbstractItemModel::dataChanged);
    toggle(2);
    EXPECT_EQ(redrawn.size(), 1);
    EXPECT_EQ(textOf("totalCreditText"), "89.5");
    EXPECT_EQ(textOf("Player_Selection/0"), "WK(1)");
    EXPECT_FALSE(canTap("Button_Next"));

    tap("playerScroll/2/Button_PlayerDetails");
    server.expectGet("player/info/5012").reply(R"({"status":1,"data":{"player_name":"Twelve","points":44}})");
    EXPECT_EQ(textOf("points"), "44");
    pressBack();
    EXPECT_EQ(frontScreen(), "PlayerList");

    // The next player's popup keeps the last one's texts until its own arrive.
    tap("playerScroll/0/Button_PlayerDetails");
    const auto next = server.expectGet("player/info/501");
    EXPECT_EQ(textOf("player_Name"), "Twelve");
    next.reply(R"({"status":1,"data":{"player_name":"One","points":7}})");
    EXPECT_EQ(textOf("player_Name"), "One");
}

TEST_F(BuilderTest, TheLineUpReadsAsSentAndAnEmptyRoleGivesNoHint)
{
    openContest(0);
    tap("Level_Container/0/Join");
    const QSignalSpy hints(&teambuilder::builder(), &teambuilder::PlayerList::hintFlashed);
    server.expectGet("matches/playerList/9")
        .reply(R"({"status":1,"data":{"TimeRemaining":61,"Players":[{"ID":1,"Role":"keeper","Name":"K",)"
               R"("IsPlaying":2},{"ID":2,"Role":"keeper","Name":"L","IsPlaying":1}]}})");
    EXPECT_THAT(texts("playerScroll"), testing::IsSupersetOf({" Playing", " Substitutes"}));
    EXPECT_EQ(hints.size(), 1);
    tap("Player_Selection/1");
    EXPECT_EQ(hints.size(), 1) << "no batsman is listed";
    tap("Player_Selection/0");
    EXPECT_EQ(hints.size(), 2);
}

TEST_F(BuilderTest, AnEditKeepsHalfCreditsAndSendsTheCaptainsThatAreHighlighted)
{
    rework("Button_EditTeam");
    EXPECT_EQ(textOf("totalCreditText"), "1.5");
    toggle(3);
    toggle(0);
    EXPECT_EQ(textOf("totalCreditText"), "0");

    tap("Button_Next");
    tap("Button_SaveTeam");
    EXPECT_EQ(toastText(), "Please choose a Vice Captain.") << "the vice-captain was dropped";
    tap("captainContainer/0/viceCaptain");
    tap("Button_SaveTeam");
    EXPECT_EQ(toastText(), "Please choose a Captain.");
    tap("captainContainer/1/captain");
    pressBack();
    tap("Button_Preview");
    EXPECT_EQ(texts("bands").count("C"), 1);
    tap("Button_EditTeam");
    tap("Button_Next");
    EXPECT_TRUE(item("captainContainer/1/captain").property("chosen").toBool());
    EXPECT_THAT(texts("captainContainer/1/captain"), ElementsAre("C", "0")) << "a share reads as the server sends it";

    const QByteArray body = R"({"matchkey":"m9","fantasy_type":6,"players":"1,3,4,5,6,7,8,9,10,11,12",)"
                            R"("vicecaptain":1,"captain":3,"listmatch_id":9})";
    tap("Button_SaveTeam");
    server.expectPost("teams/store/70", body).reply(R"({"status":0,"message":"Not now"})");
    EXPECT_EQ(popupText(), "Not now");
    tap("Button_Close");
    tap("Button_SaveTeam");
    server.expectPost("teams/store/70", body).reply(R"({"status":1,"data":{"ID":70}})");
    EXPECT_EQ(textOf("Contest_MyTeam/2"), "My Teams(1)");
}

TEST_F(BuilderTest, NothingOfAnAbandonedTeamReachesTheNext)
{
    rework("Button_CloneTeam");
    pressBack();
    server.expectGet(levels).reply(levelList());
    server.expectGet("teams/index/9").reply(savedTeams);
    tap("Button_PlayerList");
    server.expectGet("matches/playerList/9").reply(pool(false));
    EXPECT_EQ(textOf("selectPlayerCount"), "Players 0/11");
    EXPECT_EQ(textOf("totalCreditText"), "100");
    toggle(1);
    tap("Button_Preview");
    EXPECT_THAT(texts("bands/0"), ElementsAre("WICKET-KEEPERS", "P N1", "9 Cr"));
}

TEST_F(BuilderTest, ASaveWhoseReplyComesAfterTheCaptainsWereLeftStillCountsTheTeam)
{
    rework("Button_CloneTeam");
    tap("Button_Next");
    tap("Button_SaveTeam");
    pressBack();
    server.expectPost("teams/store").reply(R"({"status":1,"message":"Team saved","data":{"ID":71}})");
    EXPECT_EQ(toastText(), "Team saved");
    pressBack();
    EXPECT_EQ(frontScreen(), "MyContest");
    server.expectGet(levels).reply(levelList());
    server.expectGet("teams/index/9")
        .reply(R"({"status":1,"data":[{"ID":70,"Name":"Team 1"},{"ID":71,"Name":"Team 2"}]})");
    EXPECT_EQ(textOf("Contest_MyTeam/2"), "My Teams(2)") << "the list and its tab agree";
}

TEST_F(BuilderTest, TheStartOfTheMatchClosesEverythingOnceHoweverItIsLearned)
{
    for (const bool fromServer : {false, true}) {
        rework("Button_CloneTeam");
        tap("Button_Next");
        if (fromServer) {
            tap("Button_SaveTeam");
            server.expectPost("teams/store")
                .reply(R"({"status":0,"message":"Match has already started. You cannot join now."})");
        } else {
            tap("Button_Preview");
            advance(61s);
        }
        EXPECT_EQ(popupText(), "Match has already started. You cannot join now.");
        tap("Button_Yes");
        EXPECT_EQ(frontScreen(), "MatchesList");
        EXPECT_THAT(server.waiting(), ElementsAre("GET matches/sport-types", "GET matches/upcoming"));
        EXPECT_THAT(core::Screen::game().selectedPlayerID, IsEmpty());
    }
}

TEST_F(BuilderTest, AnEmptyPoolCanBePreviewedAndLeft)
{
    openContest(0);
    tap("Level_Container/0/Join");
    server.expectGet("matches/playerList/9").reply(R"({"status":1,"data":{"TimeRemaining":60}})");
    EXPECT_TRUE(isShown("playerScroll/NoData"));
    tap("Credits_Filter");
    tap("Button_Preview");
    pressBack();
    pressBack();
    EXPECT_EQ(frontScreen(), "MyContest");
}

TEST_F(BuilderTest, LiveTeamsRefreshInPlaceAndTheirPreviewLeadsToAPlayersPoints)
{
    openContest(1);
    core::Screen::game().MatchesStatus = core::Matches::Live;
    tap("Contest_MyTeam/2");
    server.expectGet("teams/index/9").reply(savedTeams);
    advance(20s);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(textOf("MyTeam_Container/0/Points"), "41.5 pts");
    server.expectGet("teams/index/9").reply(QByteArray(savedTeams).replace("41.5", "50"));

    tap("MyTeam_Container/0");
    server.expectGet("teams/index/show/70").reply(pool(true));
    EXPECT_EQ(textOf("totalPoints"), "50");
    EXPECT_FALSE(isShown("Button_EditTeam"));
    const QSignalSpy asked(&teambuilder::preview(), &teambuilder::Preview::playerPointsAsked);
    tap("bands/0/firstRow/1");
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(core::Screen::game().Player_ID, 902);
}

} // namespace
