#include "support/match_test.h"

namespace {

constexpr auto joinedTab = "Contest_MyTeam/1";
constexpr auto joinedList = "contests/index/9";
constexpr auto level = "joinedContestListContainer/0/Button_JoinedContestDetails";

QByteArray contest(int id, const QByteArray& fields = R"("IsSwitchTeam":false,"Status":2)")
{
    return QString(R"({"ID":%1,%2,"ContestUsers":[
        {"contest_id":%1,"Self":true,"jointeam_id":50%1,"Jointeam":{"ID":70,"teamnumber":1},"User":{"team_name":"Me"},
         "Points":12.5,"Rank":1,"is_win":true},
        {"contest_id":%1,"Self":false,"jointeam_id":60%1,"Jointeam":{"ID":80,"teamnumber":2},
         "User":{"team_name":"Rival"},"Points":10,"Rank":2}]})")
        .arg(id)
        .arg(QString(fields))
        .toUtf8();
}

QByteArray page(int first, int count, const QByteArray& fields = R"("IsSwitchTeam":false,"Status":2)")
{
    QByteArrayList contests;
    for (int id = first; id < first + count; ++id)
        contests.append(contest(id, fields));
    return R"({"status":1,"data":[)" + contests.join(',') + "]}";
}

class JoinedTest : public MatchTest {
public:
    void openJoined()
    {
        openContest(2);
        tap(joinedTab);
        server.expectGet(joinedList)
            .reply(R"({"status":1,"data":[{"LadderId":5,"Title":"Level 5","TotalContest":25,"TotalTeams":2}]})");
    }
};

TEST_F(JoinedTest, ALevelOpensTenContestsAtATimeAndAFailedPageIsAskedForAgain)
{
    const QString first = "contests/view/9/5?page=1&per_page=10";
    openJoined();
    EXPECT_THAT(texts("joinedContestListContainer/0"), testing::IsSupersetOf({"Level 5", "25 Contest · 2 Team"}));
    tap(level);
    server.expectGet(first).reply(page(1, 10));
    EXPECT_THAT(texts("joinedContestListContainer/0/cards/0"),
                testing::IsSupersetOf({"Me", "T1", "12.5", "Rival", "T2", "Rank 2"}));

    tap("ButtonLoadMore");
    server.expectGet("contests/view/9/5?page=2&per_page=10").dropConnection();
    tap("Button_Close");
    tap("ButtonLoadMore");
    server.expectGet("contests/view/9/5?page=2&per_page=10").reply(page(11, 10));
    tap("ButtonLoadMore");
    server.expectGet("contests/view/9/5?page=3&per_page=10").reply(page(21, 5));
    EXPECT_FALSE(isShown("ButtonLoadMore"));
    EXPECT_TRUE(isShown("joinedContestListContainer/0/cards/24"));

    tap(level);
    EXPECT_FALSE(isShown("joinedContestListContainer/0/cards/0"));
    tap(level);
    server.expectGet(first).reply(page(1, 3));
    EXPECT_FALSE(isShown("joinedContestListContainer/0/cards/3"));
}

TEST_F(JoinedTest, AnEntryThatMayStillSwitchHidesTheOpponentAndRefreshesAfterTheSwitch)
{
    openJoined();
    tap(level);
    server.expectGet("contests/view/9/5?page=1&per_page=10").reply(page(1, 1, R"("IsSwitchTeam":true,"Status":2)"));
    EXPECT_FALSE(isShown("Button_Compare_Team"));
    EXPECT_FALSE(isShown("Button_Help"));
    tap("cards/0/opponent");
    EXPECT_TRUE(isShown("cards/0/notice"));
    advance(3s);
    EXPECT_FALSE(isShown("cards/0/notice"));
    EXPECT_THAT(server.waiting(), IsEmpty());

    tap("cards/0/own");
    server.expectGet("teams/index/show/70").reply(R"({"status":1,"data":{"Players":[]}})");
    EXPECT_EQ(frontScreen(), "Preview");
    EXPECT_FALSE(isShown("Button_EditTeam"));
    pressBack();

    tap("cards/0/opponent");
    tap("Button_Switch_Team");
    server.expectGet("teams/index/9?team_id=501")
        .reply(R"({"status":1,"data":[{"ID":70,"IsSelected":true},{"ID":71}]})");
    tap("MyTeam_Container/1");
    tap("Button_Join");
    server.expectPost("contests/switch-team/501", R"({"id":71,"ListmatchId":9})")
        .reply(R"({"status":1,"message":"Team switched"})");
    server.expectGet(joinedList).reply(R"({"status":1,"data":[]})");
    EXPECT_TRUE(sees("You haven't joined a contest for this match."));
    advance(3s);
    EXPECT_EQ(frontScreen(), "MyContest");
}

TEST_F(JoinedTest, AHelpTicketNamesTheContestAndStaysOpenWhenItFails)
{
    const QByteArray ticket =
        R"({"title":"","subject":"","description":"Wrong points","department_id":"13","attachment":"","contest_id":"4"})";
    openJoined();
    tap(level);
    server.expectGet("contests/view/9/5?page=1&per_page=10").reply(page(4, 1));
    tap("Button_Help");
    tap("submitBtn");
    EXPECT_EQ(toastText(), "Please enter you issue");
    type("messageInput", "Wrong points");
    tap("submitBtn");
    server.expectPost("support-ticket", ticket).reply(R"({"status":0,"message":"Try later"})");
    EXPECT_EQ(popupText(), "");
    EXPECT_EQ(frontScreen(), "HelpRequest");
    tap("submitBtn");
    server.expectPost("support-ticket", ticket).reply(R"({"status":1,"message":"Ticket raised"})");
    EXPECT_EQ(toastText(), "Ticket raised");
    EXPECT_EQ(frontScreen(), "MyContest");

    tap("Button_Help");
    EXPECT_EQ(textOf("messageInput"), "");
    pressBack();
    EXPECT_EQ(frontScreen(), "MyContest");
}

} // namespace
