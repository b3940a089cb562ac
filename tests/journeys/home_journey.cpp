#include "support/journey.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

using HomeJourney = Journey;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(HomeJourney, ANewUserGetsTheTourOnceAndTheBannersAfterIt)
{
    keepWelcome = true;
    launch();
    signUp("9811122233");
    for (int step = 1; step <= 5; ++step) {
        EXPECT_FALSE(isShown("BannerPanel"));
        snap(QString("tour-%1").arg(step));
        tap("nextButton");
        advance(1s);
    }
    snap("tour-end");
    tap("END_Button");
    tap("m_bannerCloseButton");
    snap("home-new-user");
    tap("exitBtn_l7");
    EXPECT_EQ(textOf("title_text"), "Reedem Level 8");
    snap("home-no-key-to-redeem");

    launch();
    advance(2s);
    EXPECT_EQ(frontScreen(), "BannerPanel");
    EXPECT_FALSE(isShown("Tour"));
}

TEST_F(HomeJourney, ABannerThatIsTurnedOffStaysAway)
{
    keepWelcome = true;
    openAsDemo();
    tap("skipButton");
    snap("banners");
    EXPECT_TRUE(QFile::exists(phone.system.dataFolder() + "/banner_image.png"));
    tap("slides/1/m_dontShowButton");

    launch();
    advance(2s);
    tap("slides/1/m_dontShowButton");
    tap("slides/0/m_dontShowButton");
    EXPECT_EQ(frontScreen(), "Home");
}

TEST_F(HomeJourney, TheRoadShowsTheKeysAndExplainsItself)
{
    openAsDemo();
    EXPECT_EQ(textOf("level_keys/0/disc"), "Level 1, 12 keys, 87 used");
    snap("home");
    tap("btn_oneCrore");
    snap("home-top-prize");
    tap("uTurnBtn");
    snap("home-u-turn");
    tap("m_looseTextList/1");
    EXPECT_THAT(textOf("message_text").toStdString(), HasSubstr("Level 15"));
    snap("home-reward");
    tap("message_tooltip");
    item("ladder").setProperty("contentY", 0);
    snap("home-summit");
}

TEST_F(HomeJourney, HomeAtRestDrawsNothing)
{
    // Frames of the test's own would be counted.
    framesOnly = false;
    openAsDemo();
    QTest::qWait(300);
    const QSignalSpy frames(&app->window(), &QQuickWindow::frameSwapped);
    advance(1min);
    QTest::qWait(300);
    EXPECT_EQ(frames.size(), 0);
}

TEST_F(HomeJourney, ScrollingMovesTheRoadWithoutPaintingItAgain)
{
    openAsDemo();
    auto* road = &item("road");
    ASSERT_TRUE(road->inherits("lobby::RoadPicture")) << "the road is painted once, into a texture";
    const QSignalSpy restyled(road, SIGNAL(lookChanged()));
    const QSignalSpy widened(road, &QQuickItem::widthChanged);
    const QSignalSpy lengthened(road, &QQuickItem::heightChanged);
    const QSignalSpy frames(&app->window(), &QQuickWindow::frameSwapped);
    const qreal before = item("ladder").property("contentY").toReal();

    drag("ladder", {0, 400});
    QTest::qWait(300);
    EXPECT_LT(item("ladder").property("contentY").toReal(), before);
    EXPECT_GT(frames.size(), 0);
    EXPECT_EQ(restyled.size() + widened.size() + lengthened.size(), 0);
}

TEST_F(HomeJourney, KeysAreBoughtFromHomeAndFromMyKeysWithCoupons)
{
    openAsDemo();
    // The road paints the discs and their badges itself, so it has to paint again when the keys change.
    const auto levelFive = [this] {
        const QRectF area = item("level_keys/4/disc").mapRectToScene(QRectF(0, -8, 80, 60));
        return app->window().grabWindow().copy(area.toRect());
    };
    const QImage without = levelFive();
    tap("silver_Key_Purchase");
    type("key_coupon", "SILVER15");
    tap("code_apply");
    EXPECT_EQ(textOf("benefit"), "You save ₹60");
    tap("Buy_Key");
    EXPECT_EQ(frontScreen(), "Home");
    EXPECT_EQ(textOf("level_keys/4/disc"), "Level 5, 1 key, 8 used");
    EXPECT_NE(levelFive(), without);

    tap("mykeys");
    advance(2s);
    snap("my-keys");
    tap("cards/0/buy_Key");
    type("key_InputField", "10");
    tap("coupons/1/m_buttonApplyCoupon");
    advance(2s);
    snap("buy-keys");
    tap("Buy_Key");
    EXPECT_EQ(frontScreen(), "MyKeyPurchase");
    EXPECT_EQ(textOf("cards/0/key"), "22");
}

TEST_F(HomeJourney, AShortBalanceIsToppedUpAndThePurchaseGoesOn)
{
    openAsDemo();
    tap("gold_Key_Purchase");
    type("key_InputField", "7");
    tap("Buy_Key");
    EXPECT_EQ(textOf("amount_InputField"), "1800");
    tap("Button_AddCash");
    ASSERT_EQ(phone.system.opened.size(), 1);
    fetch(phone.system.opened.first() + "/pay", "POST");
    emit phone.system.linkReceived("fantasyvornik://event?status=success");
    settle();

    EXPECT_EQ(textOf("available_coin_text"), "₹ 35000.00");
    tap("Buy_Key");
    EXPECT_THAT(textOf("level_keys/9/disc").toStdString(), StartsWith("Level 10, 8 keys"));
}

TEST_F(HomeJourney, KeysAreRedeemedFromHomeAndFromMyKeys)
{
    openAsDemo();
    tap("exitBtn_l7");
    tap("accept_btn");
    tap("inc_btn");
    snap("redeem");
    tap("Exit_Key");
    EXPECT_THAT(textOf("level_keys/7/disc").toStdString(), StartsWith("Level 8, 1 key,"));

    tap("mykeys");
    tap("cards/12/buy_Key");
    advance(2s);
    snap("redeem-question");
    tap("accept_btn");
    tap("Exit_Key");
    EXPECT_EQ(textOf("cards/12/key"), "1");
}

TEST_F(HomeJourney, LeaderboardsAreSwitchedAndTheBackKeyLeavesThePrizePageFirst)
{
    openAsDemo();
    tap("m_leaderBoardButton");
    EXPECT_THAT(texts("podium/0"), Contains("Asha's Aces"));
    choose("m_dropDown", "Monthly Masters");
    snap("leaderboard");
    tap("m_prizeBreakDown");
    EXPECT_TRUE(sees("Leaderboard Prize Breakup"));
    pressBack();
    EXPECT_EQ(frontScreen(), "LeaderBoard");
    pressBack();
    EXPECT_EQ(frontScreen(), "Home");
    EXPECT_TRUE(phone.audio.musicPlaying);
}

TEST_F(HomeJourney, ReadingNewsAndNotificationsLowersTheirCounters)
{
    openAsDemo();
    EXPECT_EQ(textOf("news_Count"), "3");
    tap("btn_News");
    snap("news");
    tap(isShown("newsContener/0/read_") ? "newsContener/0" : "newsContener/1");
    EXPECT_EQ(frontScreen(), "OpenURLScreen");
    pressBack();
    pressBack();
    EXPECT_EQ(textOf("news_Count"), "2");

    EXPECT_TRUE(isShown("notifiction_Count"));
    tap("btn_notification");
    snap("notifications");
    tap("btn_notification_back");
    EXPECT_FALSE(isShown("notifiction_Count"));
}

} // namespace
