#include "fixture.h"

using JourneyTest = SandboxTest;

TEST_F(JourneyTest, ANewPlayerGoesFromSignUpToWithdrawal)
{
    signUp("9876543210");
    deposit(1000, "WELCOME50");
    act("ladders/store", {{"ladder_id", 5}, {"quantity", 2}, {"coupon", "SILVER15"}});
    act("ladders/store", {{"ladder_id", 1}, {"quantity", 1}, {"coupon", "BRONZE10"}});
    EXPECT_EQ(balance("balance"), 1000 - 680 - 22.5);
    EXPECT_EQ(balance("bonus"), 500);

    const int match = play(5, "win", 2);
    EXPECT_EQ(ask("matches/completed?sport=1")["Matches"][0]["KeyStats"], "2 keys won");
    EXPECT_EQ(ask(path("contests/view", {match, 5}))[0]["ContestUsers"][0]["is_win"], true);
    play(6, "lose", 1, 3);
    play(6, "draw");
    play(6, "win", 1, 3);
    play(7, "win");
    EXPECT_EQ(keysAt(6), 0);
    EXPECT_EQ(keysAt(8), 1);

    act("contests/exit", {{"ladder_id", 8}, {"quantity", 1}, {"coupon", ""}});
    const QJsonObject withdrawal{{"amount", 2000}, {"withdraw_type", 1}};
    EXPECT_THAT(post("payment/withdraw", withdrawal), IsRefused("KYC"));
    passKyc();
    act("payment/withdraw", withdrawal);

    EXPECT_EQ(balance("winning"), 500);
    EXPECT_EQ(ask("users/tds-report")["TotalTdsDeducted"], 300);
    expectBooksToBalance();
}

TEST_F(JourneyTest, TheTopOfTheLadderPaysItsRewardsOnce)
{
    signIn();
    const double winnings = balance("winning");

    play(13, "win", 2);
    play(14, "lose");
    for (int level = 14; level <= 22; ++level)
        play(level, "win");

    EXPECT_EQ(balance("winning") - winnings, 10'000 + 250'000 + 1'000'000 + 10'000'000);
    EXPECT_EQ(keysAt(22), 0);
    EXPECT_EQ(ask("users/profile")["Experience"]["all_time_highest_level"], 22);
    expectBooksToBalance();
}
