#include "core/state/game_manager.h"
#include "lobby/matches/match_row.h"
#include "support/match_test.h"

namespace {

class MatchesListTest : public MatchTest {
public:
    int rows() { return item("matchesListContainer").property("count").toInt(); }
    static QByteArray finished(int count) { return listOf(QByteArrayList(count, match(R"("Status":7)"))); }
};

TEST(MatchRowTest, TheCountdownSpeaksInDaysUntilTheLastOne)
{
    const std::pair<int, QString> cases[] = {{100 * 3600, "the date"},
                                             {80 * 3600, "Two Day"},
                                             {48 * 3600, "One Day"},
                                             {48 * 3600 - 1, "Tomorrow"},
                                             {5 * 3600 + 7 * 60, "5h 07m "},
                                             {3599, "59m 59s"},
                                             {42, "42s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(lobby::matchCountdownText(seconds, "the date"), text);
}

TEST_F(MatchesListTest, EachStatusShowsItsOwnFactsAndAStartedMatchLeavesTheList)
{
    openMatches({match(R"("Status":2,"TimeRemaining":5,"StartDate":"soon")"),
                 match(R"("Status":2,"TimeRemaining":90,"StartDate":"2031-01-05 14:05:00")"), match(R"("Status":8)"),
                 match(R"("Status":9,"StatusName":"Abandoned","ContestCount":2,"KeyStats":"1 key won")")});
    advance(5s);
    ASSERT_EQ(rows(), 3);
    EXPECT_THAT(texts("matchesListContainer/0"), testing::IsSupersetOf({"01m 24s", "02:05 PM", "Play"}));
    EXPECT_THAT(texts("matchesListContainer/1"), ElementsAre("VRT", "vs", "KSC"));
    EXPECT_THAT(texts("matchesListContainer/2"), ElementsAre("Abandoned", "VRT", "vs", "KSC", "Joined Contest: 2"));
    tap("matchesListContainer/1");
    tap("matchesListContainer/2");
    EXPECT_EQ(frontScreen(), "MatchesList");

    int wakes = 0;
    for (const auto end = clock.elapsed() + 10s; clock.runNext(end);)
        ++wakes;
    EXPECT_EQ(wakes, 10);
}

TEST_F(MatchesListTest, SaysLineupsAreOutOnlyWhileTheGameAnnouncesThem)
{
    const QByteArray lineUpsOut = match(R"("Status":2,"TimeRemaining":600,"Playing11Status":1)");
    openHome();
    core::GameManager::instance->player_playing_status = 1;
    listMatches({lineUpsOut});
    EXPECT_THAT(texts("matchesListContainer/0"), testing::Contains("Lineups out"));

    core::GameManager::instance->player_playing_status = 0;
    tap("Matche_List/0");
    server.expectGet(upcoming).reply(listOf({lineUpsOut}));
    EXPECT_THAT(texts("matchesListContainer/0"), testing::Not(testing::Contains("Lineups out")));
}

TEST_F(MatchesListTest, OnlyCricketAndKabaddiGoBackToUpcomingAndTheTabTappedAgainListsCricket)
{
    openHome();
    tap("coontest");
    server.expectGet("matches/sport-types")
        .reply(R"({"status":1,"data":[{"SportId":1,"Name":"Cricket"},{"SportId":2,"Name":"Football"},)"
               R"({"SportId":3,"Name":"Kabaddi"}]})");
    server.expectGet(upcoming).reply(listOf({}));
    tap("Matche_List/1");
    server.expectGet("matches/live?sport=1")
        .reply(listOf({match(R"("Status":3,"JoinedTeamCount":2,"ContestCount":5)")}));
    EXPECT_THAT(texts("matchesListContainer/0"), testing::IsSupersetOf({"2 Team", "5 Contest"}));

    tap("sports/1");
    server.expectGet("matches/live?sport=2").reply(listOf({}));
    tap("sports/2");
    server.expectGet("matches/upcoming?sport=3").reply(listOf({match(R"("Status":1)")}));

    // Tapped again, the tab goes back to cricket and lists cricket's matches, with no kabaddi row left over.
    tap("coontest");
    EXPECT_EQ(core::Screen::game().l_currentSportType, core::cricketId);
    EXPECT_EQ(rows(), 0);
    server.expectGet("matches/sport-types").reply(R"({"status":1,"data":[{"SportId":1,"Name":"Cricket"}]})");
    server.expectGet(upcoming).reply(listOf({match(R"("Status":1)"), match(R"("Status":1)")}));
    EXPECT_EQ(rows(), 2);
}

TEST_F(MatchesListTest, AnUnreadableSportListIsOnlyLoggedAndKeepsTheTabs)
{
    openMatches({});
    tap("home");
    server.answerRest();
    tap("coontest");
    server.expectGet("matches/sport-types").reply("<html>");
    EXPECT_EQ(popupText(), "");
    EXPECT_THAT(log, Contains("Failed to parse the response."));
    EXPECT_THAT(texts("sports"), ElementsAre("CRICKET", "KABADDI"));
}

TEST_F(MatchesListTest, AFailedPageIsAskedForAgainAndOneForATabThatWasLeftIsDropped)
{
    const QString secondPage = "matches/completed?page=2&sport=1";
    openMatches({});
    tap("Matche_List/2");
    server.expectGet("matches/completed?sport=1").reply(finished(15));
    item("matchesListContainer/14");
    tap("loadMore");
    server.expectGet(secondPage).dropConnection();
    tap("Button_Close");
    tap("loadMore");
    server.expectGet(secondPage).reply(finished(15));
    EXPECT_EQ(rows(), 30);

    item("matchesListContainer/29");
    tap("loadMore");
    const auto late = server.expectGet("matches/completed?page=3&sport=1");
    tap("sports/1");
    EXPECT_TRUE(late.dropped());
    server.expectGet("matches/upcoming?sport=3").dropConnection();
    EXPECT_EQ(rows(), 0) << "cricket rows must not stay under kabaddi";
}

TEST_F(MatchesListTest, FiltersMyMatchesAndComesBackOnUpcomingWithoutTheFilter)
{
    openMatches({match(R"("Status":1)")});
    tap("MyMatches");
    server.expectGet("matches/upcoming?show_my_matches=1&sport=1").reply(listOf({}));
    EXPECT_TRUE(textOf("matchesListContainer/NoData").startsWith("You haven't joined any upcoming contests.\n"));
    EXPECT_FALSE(isShown("joinContestButton"));
    tap("Matche_List/1");
    server.expectGet("matches/live?sport=1").reply(listOf({}));

    tap("home");
    server.answerRest();
    tap("coontest");
    EXPECT_THAT(server.waiting(), ElementsAre("GET matches/sport-types", QString("GET ") + upcoming));
}

TEST_F(MatchesListTest, PlayNowReplacesTheRowsWithoutAskingAgain)
{
    openMatches({match(R"("Status":1)"), match(R"("Status":1)")});
    tap("home");
    server.answerRest();
    tap("Button_PlayNow");
    server.expectGet("matches/upcoming").reply(listOf({match(R"("Status":1)")}));
    EXPECT_EQ(rows(), 1);
    EXPECT_THAT(server.waiting(), ElementsAre("GET matches/sport-types"));
}

} // namespace
