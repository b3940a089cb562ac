#include "support/sport_journey.h"

namespace {

class TeamsJourney : public SportJourney {
public:
    /// Takes the cheapest players that the rules allow.
    void pickTeam()
    {
        tap("Credits_Filter");
        tap("Credits_Filter");
        for (int role = 0; const int wanted : GetParam().picks) {
            const QString tab = QString("Player_Selection/%1").arg(role++);
            tap(tab);
            for (int row = 0; !textOf(tab).endsWith(QString("(%1)").arg(wanted)); ++row)
                tap(QString("playerScroll/%1/Button_PlayerSelect").arg(row));
        }
    }

    void nameCaptains()
    {
        tap("Button_Next");
        tap("captainContainer/1/captain");
        tap("captainContainer/3/viceCaptain");
    }
};

TEST_P(TeamsJourney, ATeamIsBuiltToJoinThenEditedAndCloned)
{
    openMatches();
    shoot("matches");
    tap("matchesListContainer/0/button_Play");
    shoot("contest-levels");
    tap("Level_Container/0/Join");

    tap("playerScroll/0/Button_PlayerDetails");
    shoot("player-details");
    pressBack();
    pickTeam();
    shoot("create-team");
    nameCaptains();
    shoot("captain");
    tap("Button_Preview");
    shoot("preview");
    const QString creditsLeft = textOf("credits_Left");
    pressBack();
    tap("Button_SaveTeam");

    tap("inc_btn");
    advance(2s);
    shoot("join");
    tap("ConfirmationJoinContest/Button_Join");
    EXPECT_EQ(toastText(), "You joined 2 contests.");

    tap("Contest_MyTeam/2");
    tap("MyTeam_Container/0/Button_PreviewTeam");
    tap("Button_EditTeam");
    EXPECT_EQ(textOf("totalCreditText"), creditsLeft);
    tap("Button_Next");
    tap("captainContainer/0/captain");
    tap("captainContainer/2/viceCaptain");
    tap("Button_SaveTeam");
    EXPECT_EQ(toastText(), "Team updated successfully.");
    EXPECT_EQ(textOf("Contest_MyTeam/2"), "My Teams(1)");

    tap("MyTeam_Container/0/Button_CloneTeam");
    tap("Button_Next");
    tap("Button_SaveTeam");
    EXPECT_EQ(textOf("Contest_MyTeam/2"), "My Teams(2)");
    advance(2s);
    shoot("my-teams");
}

TEST_P(TeamsJourney, OneTeamJoinsAtOnceAndSeveralGoThroughThePicker)
{
    openMatches();
    tap("matchesListContainer/1");
    tap("Level_Container/1/Join");
    shoot("join-level-2");
    tap("ConfirmationJoinContest/Button_Join");
    EXPECT_EQ(toastText(), "You joined 1 contest.");
    pressBack();
    advance(2s);

    tap("matchesListContainer/2");
    tap("Level_Container/0/Join");
    tap("Button_CreateTeam");
    pickTeam();
    nameCaptains();
    tap("Button_SaveTeam");
    advance(2s);
    tap("SelectTeam/MyTeam_Container/2");
    shoot("select-team");
    tap("SelectTeam/Button_Join");
    tap("ConfirmationJoinContest/Button_Join");
    EXPECT_EQ(toastText(), "You joined 1 contest.");
    EXPECT_EQ(frontScreen(), "MyContest");
}

TEST_P(TeamsJourney, KeysAreBoughtFromALevelAndFromItsJoinDialog)
{
    openMatches();
    tap("matchesListContainer/1");
    tap("Level_Container/4/Join");
    tap("Buy_Key");
    EXPECT_THAT(texts("Level_Container/4"), Contains("1 Keys"));

    tap("Level_Container/4/Join");
    tap("Button_BuyKey");
    tap("Buy_Key");
    EXPECT_EQ(textOf("join_level"), "Join Level 5");
    EXPECT_EQ(textOf("total_Key"), "2");
    tap("Button_Join");
    EXPECT_EQ(toastText(), "You joined 1 contest.");
}

TEST_P(TeamsJourney, StartedMatchesAreListedPageByPage)
{
    openMatches();
    tap("Matche_List/1");
    shoot("matches-live");
    EXPECT_EQ(textOf("matchesListContainer/0/time_Remainning"), "Live");
    tap("Matche_List/2");
    shoot("matches-completed");
    item("matchesListContainer/14");
    tap("loadMore");
    EXPECT_EQ(item("matchesListContainer").property("count"), 17);

    advanceWorld(3h + 30min);
    tap("Matche_List/1");
    shoot("matches-empty");
    tap("joinContestButton");
    EXPECT_TRUE(canTap("matchesListContainer/0/button_Play"));
}

INSTANTIATE_TEST_SUITE_P(Sports, TeamsJourney,
                         testing::Values(SportCase{"cricket", 0, {1, 3, 2, 5}}, SportCase{"kabaddi", 1, {3, 3, 1}}),
                         [](const auto& each) { return each.param.name.toStdString(); });

} // namespace
