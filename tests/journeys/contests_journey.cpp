#include "support/sport_journey.h"

namespace {

class ContestsJourney : public SportJourney {
public:
    void openLiveMatch()
    {
        openMatches();
        tap("Matche_List/1");
        tap("matchesListContainer/0");
    }
};

TEST_P(ContestsJourney, ALiveMatchIsFollowedComparedAndAskedAbout)
{
    openLiveMatch();
    EXPECT_EQ(frontScreen(), "LiveMatch");
    tap("joinedContestListContainer/0/Button_JoinedContestDetails");
    shoot("live-match");
    EXPECT_TRUE(isShown("joinedContestListContainer/0/ButtonLoadMore"));
    tap("joinedContestListContainer/0/ButtonLoadMore");
    EXPECT_TRUE(isShown("joinedContestListContainer/0/cards/11"));
    EXPECT_FALSE(isShown("joinedContestListContainer/0/ButtonLoadMore"));

    tap("joinedContestListContainer/0/cards/0/Button_Compare_Team");
    EXPECT_EQ(frontScreen(), "CompareTeam");
    shoot("comparison");
    tap("common_PlayerContainer/0/own");
    EXPECT_EQ(frontScreen(), "PlayerPointsDetails");
    EXPECT_THAT(texts("playerPointsContainer"), Contains("Total Points"));
    shoot("player-points");
    pressBack();
    EXPECT_EQ(frontScreen(), "CompareTeam");
    pressBack();
    EXPECT_EQ(frontScreen(), "LiveMatch");

    tap("joinedContestListContainer/0/cards/0/Button_Help");
    type("messageInput", "My points look wrong.");
    shoot("help");
    tap("submitBtn");
    EXPECT_FALSE(toastText().isEmpty());
    EXPECT_EQ(frontScreen(), "LiveMatch");

    tap("joinedContestListContainer/0/cards/0/own");
    EXPECT_EQ(frontScreen(), GetParam().tab == 0 ? "Preview" : "KabaddiPreview");
    EXPECT_FALSE(isShown("Button_EditTeam"));
    advance(2s);
    shoot("live-preview");
    pressBack();
    pressBack();
    EXPECT_EQ(frontScreen(), "MatchesList");
}

TEST_P(ContestsJourney, TheScoreAndMyStatsMoveWithTheMatch)
{
    openLiveMatch();
    tap("JoinedContest_MyTeam/2");
    shoot("my-stats");
    const QString score = textOf("teamA_Score") + textOf("teamB_Score");
    const QString points = textOf("T0");
    advanceWorld(30min);
    advance(20s);
    EXPECT_NE(textOf("teamA_Score") + textOf("teamB_Score"), score);
    EXPECT_NE(textOf("T0"), points);

    tap("myStatsContainer/0");
    EXPECT_EQ(frontScreen(), "PlayerPointsDetails");
    pressBack();
    tap("JoinedContest_MyTeam/1");
    tap("MyTeam_Container/0");
    EXPECT_TRUE(isShown("totalPoints"));
    pressBack();
    shoot("live-my-teams");

    advanceWorld(3h);
    pressBack();
    tap("Matche_List/2");
    tap("matchesListContainer/0");
    EXPECT_EQ(textOf("matchStatusImage"), " Completed");
    shoot("finished-match");
}

TEST_P(ContestsJourney, AnEntryIsSwitchedToAnotherTeamBeforeTheStart)
{
    openMatches();
    tap("matchesListContainer/2");
    tap("Contest_MyTeam/1");
    tap("joinedContestListContainer/0/Button_JoinedContestDetails");
    shoot("joined-contests");
    tap("joinedContestListContainer/0/cards/0/opponent");
    EXPECT_TRUE(isShown("joinedContestListContainer/0/cards/0/notice"));
    tap("joinedContestListContainer/0/cards/0/Button_Switch_Team");
    EXPECT_EQ(frontScreen(), "SelectTeam");
    EXPECT_FALSE(canTap("Button_Join"));
    tap("SelectTeam/MyTeam_Container/1");
    tap("SelectTeam/Button_Join");
    EXPECT_EQ(toastText(), "Team switched successfully.");
    EXPECT_EQ(frontScreen(), "MyContest");
    EXPECT_TRUE(isShown("joinedContestListContainer/0"));
}

INSTANTIATE_TEST_SUITE_P(Sports, ContestsJourney, testing::Values(SportCase{"cricket", 0}, SportCase{"kabaddi", 1}),
                         [](const auto& each) { return each.param.name.toStdString(); });

} // namespace
