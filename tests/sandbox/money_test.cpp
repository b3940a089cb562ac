#include "fixture.h"

using testing::SizeIs;

class MoneyTest : public SandboxTest {
protected:
    void SetUp() override
    {
        start();
        signIn(newcomerMobile);
    }

    QString outcomeOf(const QString& action) { return post(action).link("open-app").section('=', -1); }
    Response tryToOrder(int rupees)
    {
        return post("payment/cashfree/request", {{"order_amount", QString::number(rupees)}});
    }
};

TEST_F(MoneyTest, AnOrderEndsOnce)
{
    const QString paid = order(100);
    const QString failed = order(200);
    EXPECT_EQ(balance("balance"), 0);

    EXPECT_EQ(post(paid + "/pay").link("open-app"), "fantasyvornik://event?status=success");
    EXPECT_EQ(outcomeOf(paid + "/pay"), "success");
    EXPECT_EQ(outcomeOf(paid + "/fail"), "success");
    EXPECT_EQ(outcomeOf(failed + "/fail"), "failed");
    EXPECT_EQ(outcomeOf(failed + "/pay"), "failed");
    EXPECT_EQ(balance("balance"), 100);
}

TEST_F(MoneyTest, OpenOrdersCannotShareACouponOrSlipPastALimit)
{
    act("users/deposit-limit/apply", {{"Limit1Day", 500}, {"Limit7Day", 700}, {"Limit30Day", 0}});
    const QStringList orders = {order(200, "WELCOME50"), order(200, "WELCOME50"), order(400)};

    EXPECT_EQ(outcomeOf(orders[0] + "/pay"), "success");
    EXPECT_EQ(outcomeOf(orders[1] + "/pay"), "failed");
    EXPECT_EQ(outcomeOf(orders[2] + "/pay"), "failed");
    EXPECT_EQ(balance("bonus"), 100);

    EXPECT_THAT(tryToOrder(301), IsRefused("24 hours"));
    deposit(300);
    advance(86400);
    EXPECT_THAT(tryToOrder(201), IsRefused("7 days"));
    EXPECT_THAT(tryToOrder(200), Succeeds());
}

TEST_F(MoneyTest, ABreakStopsPurchasesJoinsAndDepositsUntilItEnds)
{
    const QString openOrder = order(100);
    act("users/break/apply", {{"Days", 2}});

    for (const Response& response :
         {tryToOrder(100), post("ladders/store", {{"ladder_id", 1}, {"quantity", 1}}),
          join(nextMatch, saveTeam(nextMatch), 1), post("users/break/apply", {{"Days", 1}})}) {
        EXPECT_EQ(response["status"], 10);
        EXPECT_EQ(response["data"]["OnBreak"], true);
        EXPECT_NEAR(response["data"]["RemaningTime"].toInt(), 2 * 86400, 60);
    }
    EXPECT_EQ(outcomeOf(openOrder + "/pay"), "failed");

    advance(2 * 86400);
    EXPECT_EQ(ask("users/break/time")["OnBreak"], false);
    EXPECT_THAT(tryToOrder(100), Succeeds());
}

TEST_F(MoneyTest, ARefusedPurchaseDoesNotUseUpItsCoupon)
{
    const QJsonObject purchase{{"ladder_id", 1}, {"quantity", 10}, {"coupon", "bulk25"}};
    deposit(180, "WELCOME50");
    EXPECT_EQ(act("ladders/apply-coupon", {{"level", 1}, {"Coupon", "bulk25"}, {"quantity", 10}})["Benefit"],
              "You save ₹62.50");
    EXPECT_THAT(post("ladders/store", purchase), IsRefused("balance")) << "the bonus is not for spending";

    deposit(500);
    act("ladders/store", purchase);
    EXPECT_THAT(post("ladders/store", purchase), IsRefused("already used"));
    EXPECT_EQ(balance("balance"), 492.5);
    EXPECT_EQ(keysAt(1), 10);
}

TEST_F(MoneyTest, PaysFromTheDepositFirstAndWithdrawsOnlyWinnings)
{
    signIn();
    EXPECT_THAT(post("payment/withdraw", {{"amount", balance("winning") + 1}}), IsRefused("balance"));

    const double total = balance("balance") + balance("winning");
    act("ladders/store", {{"ladder_id", 10}, {"quantity", 2}});
    EXPECT_EQ(balance("balance"), 0);
    EXPECT_EQ(balance("winning"), total - 10'000);
}

TEST_F(MoneyTest, FiltersHistoriesByTypeAndByDay)
{
    const auto dayAfter = [&](int seconds) {
        const QString now = act("/sandbox/clock", {{"advance", seconds}})["now"].toString();
        return QDate::fromString(now.left(10), Qt::ISODate).toString("dd-MM-yyyy");
    };
    deposit(100);
    const QString between = dayAfter(2 * 86400);
    dayAfter(2 * 86400);
    deposit(200);
    act("ladders/store", {{"ladder_id", 1}, {"quantity", 1}});
    const QString last = dayAfter(0);

    const std::pair<QString, int> cases[] = {
        {"users/transactions?type=Please Select Transaction", 3},
        {"users/transactions?from_date=&to_date=&type=Add Cash", 2},
        {"users/transactions?type= Exit Key", 0},
        {"users/transactions?to_date=" + between, 1},
        {"users/transactions?from_date=" + between + "&to_date=" + last, 2},
        {"users/key-history?type=Buy Key", 1},
        {"users/key-history?type=Win Key", 0},
        {"users/gst-report?page = 1 & per_page = 10&from_date=" + between + "&to_date=" + last, 1},
        {"users/gst-report?page = 2 & per_page = 1", 1},
    };
    for (const auto& [query, rows] : cases)
        EXPECT_THAT(listOf(ask(query)), SizeIs(rows)) << query.toStdString();
}
