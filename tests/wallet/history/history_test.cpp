#include "../wallet_test.h"
#include "app/main_scene.h"
#include "core/state/game_manager.h"

#include <QQuickItem>

namespace {

class HistoryTest : public WalletTest {
protected:
    static QByteArray page(int rows) { return R"({"status":1,"data":[)" + QByteArrayList(rows, "{}").join(',') + "]}"; }

    ScriptedServer::Exchange expectMoney(const QString& query)
    {
        return server.expectGet("users/transactions?" + query);
    }

    int rowCount() { return item("transactionContener").property("count").toInt(); }

    void loadMore()
    {
        item(QString("transactionContener/%1").arg(rowCount() - 1));
        tap("loadMore");
    }
};

TEST_F(HistoryTest, AFailedPageIsAskedForAgainAndAShortOneEndsTheList)
{
    tap("btn_transactionHistory");
    expectMoney("page=1&type=Please Select Transaction").reply(page(20));
    loadMore();
    expectMoney("page=2&type=Please Select Transaction").reply(refused);
    EXPECT_EQ(dismissPopup(), "Not today.");
    loadMore();
    expectMoney("page=2&type=Please Select Transaction").reply(page(19));
    EXPECT_EQ(rowCount(), 39);
    EXPECT_FALSE(isShown("loadMore"));
}

TEST_F(HistoryTest, OnceAFilterWasOpenedTheFocusNoLongerReloadsHome)
{
    tap("btn_transactionHistory");
    expectMoney("page=1&type=Please Select Transaction").reply(page(1));
    const auto homeAsked = [this] { return server.waiting().contains("GET home/info"); };
    emit phone.system.focusChanged(true);
    ASSERT_TRUE(homeAsked());
    server.expectGet("home/info").dropConnection();

    tap("btn_filter");
    pressBack();
    emit phone.system.focusChanged(true);
    settle();
    EXPECT_FALSE(homeAsked());
}

TEST_F(HistoryTest, LoadMoreContinuesTheFilterThatWasApplied)
{
    tap("btn_transactionHistory");
    const auto unfiltered = expectMoney("page=1&type=Please Select Transaction");
    tap("btn_filter");
    EXPECT_FALSE(canTap("from_date"));
    tapText("Timed");
    tap("from_date");
    pickDate({2026, 3, 2});
    tap("to_date");
    EXPECT_FALSE(canTap("DatePicker/day1") || canTap("DatePicker/day15"));
    tap("DatePicker/ok");
    choose("transaction_type", " Exit Key");
    tap("apply_filter");
    EXPECT_TRUE(isLoading() && unfiltered.dropped());
    const QString filter = "&from_date=02-03-2026&to_date=14-03-2026&type= Exit Key";
    expectMoney("page=1" + filter).reply(page(20));

    tap("btn_filter");
    tap("btn_reset");
    choose("transaction_type", "Buy Key");
    pressBack();
    loadMore();
    expectMoney("page=2" + filter).reply(page(0));
    EXPECT_EQ(rowCount(), 20);

    pressBack();
    answerWallet();
    tap("btn_transactionHistory");
    expectMoney("page=1&type=Please Select Transaction").reply(page(0));
    EXPECT_TRUE(isShown("NoData"));
    tap("btn_filter");
    tap("apply_filter");
    expectMoney("page=1&type=Please Select Transaction").reply(refused);
    EXPECT_FALSE(isShown("NoData"));
}

TEST_F(HistoryTest, AMoneyRowExpandsAndGivesItsId)
{
    tap("btn_transactionHistory");
    server.answerRest(R"({"status":1,"data":[{"types":"DB","amount":250},
        {"types":"CR","amount":99.5,"description":"Cash added","order_id":"T7","created_at":"Monday"}]})");
    EXPECT_EQ(textOf("transactionContener/0/amount"), "- ₹250");
    EXPECT_THAT(texts("transactionContener/1"), ElementsAre("Cash added", "Monday", "+ ₹99.5", "Transaction Id:T7"));

    tap("transactionContener/1/copy");
    EXPECT_EQ(phone.system.copied, "T7");
    EXPECT_EQ(toastText(), "Copied Transaction-ID:T7");
    EXPECT_FALSE(isShown("info_panel"));
    tap("transactionContener/1/tittle");
    EXPECT_THAT(texts("transactionContener/1/info_panel"), Contains("₹99.5"));
    tap("transactionContener/1/tittle");
    EXPECT_FALSE(isShown("info_panel"));
}

TEST_F(HistoryTest, OnlyARowOfKeysWonLeadsToItsContests)
{
    tap("btn_keyHistory");
    server.expectGet("users/key-history?page=1&type=Please Select Transaction").reply(R"({"status":1,"data":[
        {"quantity":1,"ladder_id":1,"listmatch_id":9,"sport_type":1},
        {"quantity":3,"show_contest":true,"ladder_id":5,"listmatch_id":812,"sport_type":3}]})");
    EXPECT_EQ(textOf("transactionContener/0/amount"), "1 Key");
    EXPECT_EQ(textOf("transactionContener/1/amount"), "3 Key(s)");

    EXPECT_FALSE(canTap("transactionContener/0"));
    tap("transactionContener/1");
    EXPECT_EQ(core::Screen::game().l_currentSportType, core::kabaddiId);
    EXPECT_EQ(core::Screen::game().MatchesStatus, core::Matches::Complete);
    server.expectGet("contests/view/won/812/5?page=1&per_page=10").reply(R"({"status":1,"data":[{"ContestUsers":[
        {"Self":false,"User":{"team_name":"Rival"},"Jointeam":{"ID":71,"teamnumber":1},"Rank":2,"Points":30},
        {"Self":true,"User":{"team_name":"Mine"},"Jointeam":{"ID":70,"teamnumber":2},"Rank":1,"Points":45.5}]},
        {"ContestUsers":[{"Self":true,"Jointeam":{"ID":72}}]}]})");
    EXPECT_THAT(texts("winningContestDetailsContainer/0/user"), ElementsAre("Mine", "T2", "45.5", "points", "Rank 1"));
    EXPECT_THAT(texts("winningContestDetailsContainer/0/opponent"),
                ElementsAre("Rival", "T1", "30", "points", "Rank 2"));
    EXPECT_FALSE(isShown("winningContestDetailsContainer/1/Button_Compare_Team"));

    // A comparison that fails leaves the back key to this screen, and one press closes one screen.
    tap("winningContestDetailsContainer/0/Button_Compare_Team");
    server.expectPost("matches/live/kabaddi/compare", R"({"JoinId":70,"OpJoinId":71})").reply(refused);
    EXPECT_EQ(dismissPopup(), "Not today.");
    tap("winningContestDetailsContainer/0/opponent");
    server.expectGet("teams/index/show/71").reply(R"({"status":1,"data":{}})");
    EXPECT_EQ(frontScreen(), "KabaddiPreview");
    EXPECT_FALSE(isShown("Button_EditTeam"));
    pressBack();
    EXPECT_EQ(frontScreen(), "KeyHistoryDetails");
    pressBack();
    EXPECT_EQ(frontScreen(), "KeyHistory");
}

} // namespace
