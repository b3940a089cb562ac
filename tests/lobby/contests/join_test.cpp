#include "core/shell/main_menu.h"
#include "core/state/game_manager.h"
#include "lobby/contests/my_contest.h"
#include "support/match_test.h"

namespace {

constexpr auto join = "ConfirmationJoinContest/Button_Join";
constexpr auto twoTeams = R"({"status":1,"data":[{"ID":70,"IsSelected":true},{"ID":71}]})";

class JoinTest : public MatchTest {
public:
    void openDialog()
    {
        openContest(1);
        tap("Level_Container/0/Join");
        server.expectGet("ladders/view/1")
            .reply(R"({"status":1,"data":[{"ID":1,"Quantity":200,"IsPurchasable":true}]})");
    }
};

TEST_F(JoinTest, TheCountStaysWithinTheKeysHeldAndTheJoinLimit)
{
    openDialog();
    EXPECT_FALSE(canTap("decrease_btn"));
    type("key_Input", "99999999999x");
    EXPECT_EQ(textOf("key_Input"), "100");
    pressBack();

    tap("Level_Container/1/Join");
    server.expectGet("ladders/view/2").reply(R"({"status":1,"data":[{"ID":1,"Quantity":200},{"ID":2,"Quantity":3}]})");
    EXPECT_EQ(textOf("join_level"), "Join Level 2");
    EXPECT_EQ(textOf("level1key_req"), "200");
    EXPECT_FALSE(isShown("Button_BuyKey"));
    type("key_Input", "5");
    EXPECT_EQ(textOf("key_Input"), "3");
    EXPECT_FALSE(canTap("inc_btn"));
}

TEST_F(JoinTest, NothingIsStakedWithoutKeysOrBeforeTheyAreKnown)
{
    openDialog();
    pressBack();
    tap("Level_Container/2");
    EXPECT_EQ(toastText(), "You need to start playing to unlock this level.");

    tap("Level_Container/1/Join");
    server.expectGet("ladders/view/2").dropConnection();
    tap("Button_Close");
    EXPECT_FALSE(canTap(join));
    pressBack();

    tap("Level_Container/1/Join");
    server.expectGet("ladders/view/2").reply(R"({"status":1,"data":[{"ID":2,"Quantity":0}]})");
    tap(join);
    EXPECT_EQ(toastText(), "You don't have sufficient keys to join this contest.");
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(JoinTest, JoinSendsOneRequestAndSurvivesALostConnectionAndABreak)
{
    const QByteArray body = R"({"JointeamId":70,"LadderId":101,"qty":2,"ListmatchId":9})";
    openDialog();
    tap("inc_btn");
    tap(join);
    EXPECT_FALSE(canTap(join));
    server.expectPost("contests/store", body).dropConnection();
    tap("Button_Close");

    tap(join);
    server.expectPost("contests/store", body).reply(R"({"status":10,"data":{"RemaningTime":3600}})");
    EXPECT_EQ(frontScreen(), "ShowBreakTime");
    pressBack();

    tap(join);
    server.expectPost("contests/store", body).reply(R"({"status":1,"message":"Joined"})");
    EXPECT_EQ(frontScreen(), "MyContest");
    EXPECT_FALSE(isShown("Level_Container"));
}

TEST_F(JoinTest, AJoinLeftWhileItWaitsStillReachesTheLevelsAndTheTeamCount)
{
    openDialog();
    tap(join);
    pressBack();
    EXPECT_EQ(frontScreen(), "MyContest");
    server.expectPost("contests/store").reply(R"({"status":1,"message":"Joined"})");
    EXPECT_EQ(toastText(), "Joined");
    server.expectGet(levels).reply(levelList());
    server.expectGet("teams/index/9").reply(twoTeams);
    EXPECT_EQ(textOf("Contest_MyTeam/2"), "My Teams(2)") << "the server's list counts a save whose reply was lost";
    EXPECT_THAT(server.waiting(), testing::UnorderedElementsAre("GET home/info", "GET home/common"));
}

TEST_F(JoinTest, ThePickerJoinsWithTheTickedTeamAndReturnsAfterAnAbandonedOne)
{
    openContest(2);
    tap("Level_Container/1/Join");
    server.expectGet("teams/index/9").reply(R"({"status":1,"data":[{"ID":70},{"ID":71}]})");
    tap("Button_CreateTeam");
    server.expectGet("matches/playerList/9").reply(R"({"status":1,"data":{"TimeRemaining":60}})");
    pressBack();
    server.expectGet(levels).reply(levelList());
    server.expectGet("teams/index/9").reply(R"({"status":1,"data":[{"ID":70},{"ID":71}]})");

    EXPECT_FALSE(canTap("Button_Join"));
    tap("MyTeam_Container/1");
    tap("Button_Join");
    server.expectGet("ladders/view/2").reply(R"({"status":1,"data":[{"ID":2,"Quantity":3}]})");
    tap(join);
    server.expectPost("contests/store", R"({"JointeamId":71,"LadderId":102,"qty":1,"ListmatchId":9})");
}

TEST_F(JoinTest, AnEntryIsSwitchedToAnyTeamButItsOwn)
{
    openContest(2);
    core::Screen::game().Contest_Team = core::Switch_Join::switch_Team;
    core::Screen::game().Switch_Team_ID = 555;
    static_cast<lobby::MyContest*>(core::MainMenu::instance->contestPanel)->select_TeamPanel.show();
    server.expectGet("teams/index/9?team_id=555").reply(twoTeams);
    EXPECT_FALSE(canTap("MyTeam_Container/0"));
    tap("MyTeam_Container/1");
    tap("Button_Join");
    server.expectPost("contests/switch-team/555", R"({"id":71,"ListmatchId":9})")
        .reply(R"({"status":1,"message":"Done"})");
    EXPECT_EQ(toastText(), "Done");
    EXPECT_EQ(frontScreen(), "MyContest");
}

TEST_F(JoinTest, TheStartOfTheMatchLeadsFromTheDialogToAFreshList)
{
    openDialog();
    advance(600s);
    EXPECT_EQ(popupText(), "Match has already started. You cannot join now.");
    tap("Button_Yes");
    server.expectGet("matches/upcoming");
    EXPECT_EQ(frontScreen(), "MatchesList");
}

} // namespace
