#include "../wallet_test.h"
#include "app/main_scene.h"

#include <QQuickWindow>
#include <QTest>

namespace {

class DepositTest : public WalletTest {
protected:
    void SetUp() override
    {
        WalletTest::SetUp();
        tap("MyBalance/Button_AddCash");
    }

    ScriptedServer::Exchange pay(const QByteArray& amount, const QByteArray& coupon = {})
    {
        type("amount_InputField", amount);
        tap("Button_AddCash");
        return server.expectPost("payment/cashfree/request",
                                 R"({"order_amount":")" + amount + R"(","coupon_code":")" + coupon
                                     + R"(","DeviceType":2})");
    }

    void receive(const QString& link)
    {
        advance(2s);
        emit phone.system.linkReceived("fantasyvornik://" + link);
        settle();
    }
};

TEST_F(DepositTest, AQuickAddButtonAddsWhatItShows)
{
    EXPECT_THAT(texts("cashOption"), ElementsAre("+100", "+200", "+500", "+1000"));
    tapText("+500");
    EXPECT_EQ(textOf("amount_InputField"), "510");

    server.expectGet("users/add-cash").reply(R"({"status":1,"data":{"Deposit":1234.5,"Winning":10000000.25,
        "CashOptions":{"A":50,"B":150,"C":250,"D":400}}})");
    EXPECT_EQ(textOf("deposit_Amount"), "₹1234.50");
    EXPECT_EQ(textOf("winnning_Amount"), "₹10000000.25");
    type("amount_InputField", "");
    tapText("+50");
    tapText("+400");
    EXPECT_EQ(textOf("amount_InputField"), "450");
}

TEST_F(DepositTest, AMissingAmountIsRoundedUpToWholeRupees)
{
    const std::pair<double, QString> cases[] = {{150, "150"}, {87.01, "88"}, {150.00000000000003, "150"}};
    for (const auto& [missing, asked] : cases) {
        app->mainScene()->wallet.add_cash.AddCashData(missing);
        EXPECT_EQ(textOf("amount_InputField"), asked);
    }
}

TEST_F(DepositTest, SendsNothingThatIsIncompleteOrOutOfBounds)
{
    server.answerRest();
    tap("Button_applyCode");
    EXPECT_EQ(dismissPopup(), "Coupon Code is required.");
    type("coupon_InputField", "TEN");
    type("amount_InputField", "");
    for (const char* button : {"Button_applyCode", "Button_AddCash"}) {
        tap(button);
        EXPECT_EQ(toastText(), "Amount is required.");
        advance(2s);
    }
    for (const char* amount : {"9", "100000", "4294967396"}) {
        type("amount_InputField", amount);
        tap("Button_AddCash");
        EXPECT_EQ(dismissPopup(), "You can deposit between INR 10 - INR 99999") << amount;
    }
    tap("Button_applyCode");
    EXPECT_EQ(dismissPopup(), "You can deposit between INR 10 - INR 99999");
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(DepositTest, OrdersWithTheAcceptedCouponUntilItIsRemoved)
{
    type("coupon_InputField", "old");
    phone.system.copied = "ten";
    QTest::keySequence(&app->window(), QKeySequence::Paste);
    tap("Button_applyCode");
    server.expectPost("payment/apply-coupon", R"({"Amount":10,"Coupon":"ten"})")
        .reply(R"({"status":1,"message":"Applied.","data":{"Coupon":"TEN","Benefit":"₹1 more"}})");
    EXPECT_EQ(textOf("benefit"), "₹1 more");

    pay("10", "TEN").reply(refused);
    EXPECT_EQ(dismissPopup(), "Not today.");
    tap("Clear_Coupon");
    const auto order = pay("99999");
    EXPECT_FALSE(canTap("Button_AddCash"));
    order.reply(R"({"status":1,"data":{"WebHookUrl":"https://pay.test/1"}})");
    EXPECT_THAT(phone.system.opened, ElementsAre("https://pay.test/1"));
    EXPECT_EQ(frontScreen(), "MyBalance");
}

TEST_F(DepositTest, GivesThePaymentAddressToCopyWhenNoBrowserOpens)
{
    phone.system.nothingOpens = true;
    pay("10").reply(R"({"status":1,"data":{"WebHookUrl":"https://pay.test/1"}})");
    EXPECT_EQ(textOf("popUp_msg"),
              "No browser could be opened. Copy the address and open it in one:\n\nhttps://pay.test/1");
    tap("PopUpManager/Button_Yes");
    EXPECT_EQ(phone.system.copied, "https://pay.test/1");
    EXPECT_EQ(toastText(), "The address is copied.");
    EXPECT_EQ(frontScreen(), "MyBalance");
}

TEST_F(DepositTest, StaysWhenThereIsNothingToPayOn)
{
    pay("10").reply(R"({"status":1,"data":{}})");
    EXPECT_EQ(dismissPopup(), "An unexpected error occurred. Please try again.");
    pay("10").reply(R"({"status":10,"data":{"RemaningTime":90,"OnBreak":true}})");
    EXPECT_THAT(phone.system.opened, IsEmpty());
    for (const char* front : {"ShowBreakTime", "AddCash", "MyBalance"}) {
        EXPECT_EQ(frontScreen(), front);
        pressBack();
    }
}

TEST_F(DepositTest, EachReturnLinkIsReportedOnceWhereverTheUserIs)
{
    receive("other?status=success");
    EXPECT_EQ(toastText(), "");
    receive("event?status=success");
    EXPECT_EQ(toastText(), "Payment Success !");
    answerWallet();
    EXPECT_THAT(log,
                testing::IsSupersetOf({"Deep link URL: fantasyvornik://other?status=success", "Unknown action: other",
                                       "Deep link URL: fantasyvornik://event?status=success",
                                       "GameManager.instance.add_selectedPanel=walletPanel"}));

    tap("btn_keyHistory");
    for (const char* link : {"event?status=SUCCESS", "event?status=failed", "event"}) {
        receive(link);
        EXPECT_EQ(toastText(), "Payment Faild !") << link;
        EXPECT_EQ(frontScreen(), "KeyHistory");
    }

    phone.system.launchedWith = "fantasyvornik://event?status=success";
    SetUp();
    EXPECT_EQ(toastText(), "Payment Success !");
    EXPECT_EQ(frontScreen(), "AddCash");
}

} // namespace
