#include "core/state/game_manager.h"
#include "lobby/home/ladder_rules.h"
#include "support/app_test.h"

namespace {

using HomeTest = AppTest;

/// Bronze has two levels, and gold is missing.
constexpr auto shortLadder = R"({"status":1,"data":[
    {"Ladder":[{"ID":1,"Message":"First","quantity":4,"UserLadder":{"quantity":4}},{"ID":2,"Message":"Second","Utilized":3}]},
    {"Ladder":[{"ID":5},{"ID":6},{"ID":7},{"ID":8,"quantity":1},{"ID":9,"is_win_reward":"lots","won_reward_message":"Won"}]}]})";

TEST(RupeeText, UsesLakhAndCrore)
{
    for (const auto& [rupees, text] : {std::pair(9'999, "9999"),
                                       {10'000, "10,000"},
                                       {99'999, "99,999"},
                                       {100'000, "1 Lakh"},
                                       {125'000, "1.25 Lakh"},
                                       {9'999'999, "100 Lakh"},
                                       {15'000'000, "1.5 Crore"}})
        EXPECT_EQ(lobby::FormatNumberToLakh(rupees), text);

    EXPECT_EQ(lobby::rewardLabelText(true, "5000"), "5000");
    EXPECT_EQ(lobby::rewardLabelText(false, "1 Lakh"), "LOSE & GET \n1 Lakh");
    EXPECT_EQ(lobby::rewardLabelText(true, ""), "WIN");
}

TEST_F(HomeTest, WaitsForTheLadderAndThenDrawsWhatAShortReplyHas)
{
    openMainScene();
    for (const char* control : {"level_keys/0/disc", "brounz_Key_Purchase", "exitBtn_l7"}) {
        tap(control);
        EXPECT_EQ(frontScreen(), "Home");
        EXPECT_FALSE(isShown("message_tooltip"));
    }

    server.expectGet("home/info").reply(shortLadder);
    EXPECT_EQ(textOf("level_keys/0/disc"), "Level 1, 4 keys");
    EXPECT_EQ(textOf("level_keys/1/disc"), "Level 2, 0 keys, 3 used");
    EXPECT_EQ(textOf("m_winnerTextList/0"), "WIN");

    // No level is on sale or can be redeemed.
    tap("gold_Key_Purchase");
    tap("exitBtn_l7");
    tap("accept_btn");
    EXPECT_EQ(frontScreen(), "Home");

    tap("home");
    server.expectGet("home/info").dropConnection();
    EXPECT_EQ(popupText(), "");
    EXPECT_EQ(textOf("level_keys/0/disc"), "Level 1, 4 keys");
}

TEST_F(HomeTest, ShowsOneTooltipAtATime)
{
    openMainScene();
    server.expectGet("home/info").reply(shortLadder);
    tap("level_keys/0/disc");
    tap("level_keys/0/disc");
    EXPECT_THAT(texts("message_tooltip"), ElementsAre("Level 1", "First"));
    tap("level_keys/1/disc");
    EXPECT_THAT(texts("message_tooltip"), ElementsAre("Level 2", "Second"));
    tap("mykeys");
    tap("home");
    EXPECT_FALSE(isShown("message_tooltip"));

    tap("m_winnerTextList/0");
    EXPECT_THAT(texts("message_tooltip"), ElementsAre("Winning Reward", "Won"));
    tap("silver_Key_Purchase");
    EXPECT_FALSE(isShown("message_tooltip"));

    tap("uTurnBtn");
    EXPECT_TRUE(isShown("message_tooltip"));
    tap("uTurnBtn");
    EXPECT_FALSE(isShown("message_tooltip"));
}

TEST_F(HomeTest, TakesTheServersLimitsAndKeepsThemWhenALaterReplyHasNone)
{
    openMainScene();
    server.expectGet("home/common").reply(R"({"status":1,"data":{"TotalNews":2,"SidebarLinks":{"faq":"https://f.test"},
        "Settings":{"current_highest_level":6,"max_key_join":7,"max_key_purchaseable_level_5":20,
        "min_deposit_limit":1,"max_deposit_limit":2,"min_withdraw_limit":3,"max_withdraw_limit":4}}})");
    const core::GameManager& game = *core::GameManager::instance;
    EXPECT_EQ(game.GetWebLink()->faq, "https://f.test");
    EXPECT_EQ(textOf("news_Count"), "2");

    emit phone.system.focusChanged(true);
    server.expectGet("home/common").reply(R"({"status":1,"data":{}})");
    EXPECT_FALSE(isShown("news_Count"));
    EXPECT_EQ(textOf("highestLevel"), "Level 6");
    EXPECT_THAT((std::array{game.max_key_join, game.max_key_purchaseable_level_5, game.min_Deposit, game.max_Deposit,
                            game.min_Withdrow, game.max_Withdrow}),
                ElementsAre(7, 20, 1, 2, 3, 4));
}

TEST_F(HomeTest, AnEmptyBannerListStillShowsThePanelAndOneWithoutDataDoesNot)
{
    for (const auto& [reply, shown] : {std::pair(R"({"status":1,"data":[]})", true),
                                       {R"({"status":1})", false},
                                       {R"({"status":0,"message":"No","data":[]})", false}}) {
        openMainScene();
        server.expectGet("home/banner").reply(reply);
        EXPECT_EQ(isShown("BannerPanel"), shown) << reply;
    }

    openMainScene();
    server.expectGet("home/banner").reply(R"({"status":1,"data":[{"Id":4,"Image":"https://img.test/4.png"}]})");
    server.expectGet("https://img.test/4.png").replyWith(404, "<html>");
    EXPECT_THAT(log, Contains("Failed to download image: HTTP 404"));
}

TEST_F(HomeTest, PlaysItsMusicOnlyInFrontAndRereadsTheMuteSetting)
{
    openHome();
    EXPECT_TRUE(phone.audio.musicPlaying && !phone.audio.musicMuted);
    tap("mykeys");
    EXPECT_FALSE(phone.audio.musicPlaying);
    phone.preferences.setNumber("Home_Sound_ON_OFF", 1);
    tap("home");
    EXPECT_TRUE(phone.audio.musicPlaying && phone.audio.musicMuted);
}

TEST_F(HomeTest, SkippingTheTourInMidGlideEndsItForGood)
{
    phone.preferences.setNumber("IsNewUser", 1);
    openHome();
    EXPECT_FALSE(canTap("Button_PlayNow"));
    tap("nextButton");
    tap("skipButton");
    advance(1s);
    EXPECT_FALSE(isShown("Tour"));
    EXPECT_EQ(phone.preferences.text("IsNewUser"), "0");
    EXPECT_TRUE(canTap("brounz_Key_Purchase"));
}

TEST_F(HomeTest, ALeaderboardFillsThePodiumFirstAndMarksTheUsersRow)
{
    openMainScene();
    EXPECT_FALSE(isShown("m_leaderBoardButton"));
    server.expectGet("users/list-leaderboard")
        .reply(R"({"status":1,"Leaderboard":[{"ID":4,"Name":"Week"},{"id":9,"name":"Month"}]})");
    tap("m_leaderBoardButton");
    server.expectPost("users/leaderboard", R"({"leaderboard_id":4})").reply(R"({"status":1,"data":[{},{},{},
        {"team_name":"D","lineup":4,"earn_points":5},{"user_id":7,"team_name":"Me"}]})");
    EXPECT_THAT(texts("m_leaderboardContainer/0"), ElementsAre("D", "5 pts", "#4"));
    EXPECT_THAT(texts("m_leaderboardContainer/1"), ElementsAre("Me", "0 pts", "You", "Rank Not Available"));
    tap("m_prizeBreakDown");
    EXPECT_EQ(frontScreen(), "LeaderBoard");

    choose("m_dropDown", "Month");
    server.expectPost("users/leaderboard", R"({"leaderboard_id":9})")
        .reply(R"({"status":1,"data":[{"team_name":"A","earn_points":8}]})");
    EXPECT_THAT(texts("podium"), ElementsAre("A", "8 pts", "1"));
    EXPECT_THAT(texts("m_leaderboardContainer"), IsEmpty());
}

TEST_F(HomeTest, ALongBoardIsReadApartFromTheWindowAndShownWhole)
{
    openMainScene();
    server.expectGet("users/list-leaderboard").reply(R"({"status":1,"Leaderboard":[{"ID":4,"Name":"Week"}]})");
    tap("m_leaderBoardButton");
    QStringList rows;
    for (int rank = 1; rank <= 3000; ++rank)
        rows << QString(R"({"team_name":"Team %1","lineup":%1,"earn_points":%2})").arg(rank).arg(9000 - rank);
    const QByteArray reply = R"({"status":1,"data":[)" + rows.join(',').toUtf8() + "]}";
    ASSERT_GT(reply.size(), 64 << 10);
    server.expectPost("users/leaderboard", R"({"leaderboard_id":4})").reply(reply);

    EXPECT_THAT(texts("podium"),
                ElementsAre("Team 1", "8999 pts", "1", "Team 2", "8998 pts", "2", "Team 3", "8997 pts", "3"));
    EXPECT_THAT(texts("m_leaderboardContainer/0"), ElementsAre("Team 4", "8996 pts", "#4"));
    EXPECT_EQ(item("m_leaderboardContainer").property("count").toInt(), 2997);
}

TEST_F(HomeTest, NewsThatCannotBeMarkedReadStaysUnreadAndOpensNoPage)
{
    openHome();
    tap("btn_News");
    server.expectGet("news/index").reply(R"({"status":1,"data":[{"ID":3,"Title":"T","WebViewUrl":"https://n.test"}]})");
    tap("newsContener/0");
    server.expectGet("news/read/3").reply(R"({"status":0,"message":"Gone"})");
    EXPECT_EQ(popupText(), "Gone");
    tap("Button_Close");
    EXPECT_TRUE(isShown("newsContener/0/read_"));
    pressBack();
    EXPECT_EQ(frontScreen(), "Home");
}

} // namespace
