#include "../wallet_test.h"

namespace {

TEST_F(WalletTest, FollowsTheServerEachTimeTheAppRegainsTheFocus)
{
    EXPECT_THAT((QStringList{textOf("depositBalance"), textOf("bonus"), textOf("winning"), textOf("totalBalance")}),
                ElementsAre("₹ 100.00", "₹ 25.50", "₹ 0.10", "₹ 125.60"));
    EXPECT_TRUE(isShown("Button_Withdrawal") && !isShown("Button_Verify"));

    emit phone.system.focusChanged(true);
    answerWallet("50", "false");
    EXPECT_TRUE(isShown("Button_Verify") && !isShown("Button_Withdrawal"));

    emit phone.system.focusChanged(true);
    server.expectGet("users/my-wallet").reply(refused);
    EXPECT_EQ(dismissPopup(), "Not today.");
    EXPECT_EQ(textOf("totalBalance"), "₹ 175.50");
}

TEST_F(WalletTest, StaysOnTheBackKeyButLeavesALoadThatHangs)
{
    pressBack();
    EXPECT_EQ(frontScreen(), "MyBalance");
    EXPECT_TRUE(isShown("Button_Withdrawal"));

    emit phone.system.focusChanged(true);
    settle();
    ASSERT_TRUE(isLoading());
    pressBack();
    EXPECT_FALSE(isShown("MyBalance") || isLoading());
    tap("HomeBottomBar/wallet");
    answerWallet();
    EXPECT_TRUE(isShown("Button_Withdrawal"));
}

class WithdrawalTest : public WalletTest {
protected:
    void SetUp() override
    {
        WalletTest::SetUp();
        tap("Button_Withdrawal");
    }

    ScriptedServer::Exchange withdraw(const QByteArray& amount)
    {
        type("amount", amount);
        tap("Button_Withdraw");
        return server.expectPost("payment/withdraw", R"({"amount":)" + amount + R"(,"withdraw_type":1})");
    }
};

TEST_F(WithdrawalTest, KeepsToTheAppsBoundsAndNotToThoseShown)
{
    server.expectGet("payment/withdraw/info").reply(R"({"status":1,"data":{"WithdrawalAmount":700,
        "MinWithdrawAmount":100,"MaxWithdrawAmount":500,"Bank":{"BankName":"Coast","AccountNumber":"42"}}})");
    EXPECT_EQ(textOf("balance"), "₹ 700");
    EXPECT_EQ(textOf("withdrawal_Limit"), "Withdrawal Limit ₹100(Min) - ₹500(Max)");

    tap("Button_Withdraw");
    EXPECT_EQ(dismissPopup(), "Please enter the withdrawal amount.");
    for (const char* amount : {"9", "100000", "4294967396"}) {
        type("amount", amount);
        tap("Button_Withdraw");
        EXPECT_EQ(dismissPopup(), "You can withdraw between INR 10 - INR 99999") << amount;
    }
    for (const char* amount : {"10", "99999"}) {
        withdraw(amount).reply(refused);
        EXPECT_EQ(dismissPopup(), "Not today.");
        EXPECT_EQ(textOf("amount"), amount);
    }
}

TEST_F(WithdrawalTest, ReturnsToAFreshWalletEvenIfTheDetailsFailLate)
{
    const auto details = server.expectGet("payment/withdraw/info");
    withdraw("500").reply(R"({"status":1,"message":"On its way."})");
    details.reply(refused);
    EXPECT_EQ(popupText(), "On its way.");
    tapText("OK");
    answerWallet();

    tap("Button_Withdrawal");
    server.expectGet("payment/withdraw/info").reply(refused);
    dismissPopup();
    EXPECT_THAT((QStringList{textOf("amount"), textOf("balance"), textOf("ifsc_Code")}),
                ElementsAre("", "₹ 0.0", "--------------------"));
}

TEST_F(WithdrawalTest, IsSentOnceThoughTappedTwiceAndItsReplyLost)
{
    server.answerRest();
    const auto request = withdraw("500");
    EXPECT_FALSE(canTap("Button_Withdraw"));
    request.dropConnection();
    dismissPopup();
    advance(60s);
    EXPECT_THAT(server.waiting(), Not(Contains("POST payment/withdraw")));
    EXPECT_TRUE(canTap("Button_Withdraw"));

    pressBack();
    answerWallet("200");
    EXPECT_EQ(textOf("winning"), "₹ 200.00");
}

} // namespace
