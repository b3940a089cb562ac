#include "lobby/keys/buy_key.h"
#include "support/app_test.h"
#include "support/view_search.h"

#include <QTest>

namespace {

constexpr auto keys = R"({"status":1,"data":[
    {"LadderId":1,"Ladder":{"ID":1,"is_purchasable":true,"purchase_amount":20}},
    {"LadderId":5,"Ladder":{"ID":5,"is_purchasable":true,"purchase_amount":2000000000}},
    {"LadderId":8,"Quantity":4,"IsUsed":true,"Utilised":2,
     "Ladder":{"ID":8,"is_purchasable":true,"is_force_exit":true,"force_exit_reward":12.3}},
    {"LadderId":13,"Ladder":{"ID":13,"is_force_exit":true}},
    {"LadderId":22,"Quantity":1,"Ladder":{"ID":22}}]})";

class KeysTest : public AppTest {
protected:
    void openMyKeys()
    {
        openHome();
        tap("mykeys");
        server.expectGet("ladders/index").reply(keys);
    }

    void openPurchase(int card = 0)
    {
        openMyKeys();
        tap(QString("cards/%1/buy_Key").arg(card));
        server.expectGet(card == 0 ? "coupon/key-list?ladder_id=1" : "coupon/key-list?ladder_id=5")
            .reply(R"({"status":1,"data":[{"Code":"TEN","end_date":"31 Dec"}]})");
        EXPECT_FALSE(canTap("Buy_Key")) << "before the balance is known";
        server.expectGet("users/my-wallet")
            .reply(R"({"status":1,"data":{"UserWallet":{"balance":39.9,"winning":20.1,"bonus":500}}})");
    }

    lobby::BuyKey& panel() { return *item("BuyKey").property("screen").value<lobby::BuyKey*>(); }
};

TEST_F(KeysTest, ACardHasAtMostOneAction)
{
    openMyKeys();
    EXPECT_THAT(texts("cards/2"), ElementsAre("Level 8", "4", "Available", "2 used", "Redeem"));
    EXPECT_FALSE(canTap("cards/3/buy_Key"));
    EXPECT_THAT(texts("level22"), Contains("1 available · 0 used"));
}

TEST_F(KeysTest, OnlyTheFirstLevelOfAGroupChangesTheKeysPicture)
{
    openPurchase(0);
    lobby::BuyKey& buyKeys = panel();
    EXPECT_EQ(buyKeys.keyGroup(), 0);
    pressBack();
    // As a silver level of a contest would open it.
    buyKeys.ShowBuyPanel({.LadderId = 8, .purchase_amount = 30});
    settle();
    EXPECT_EQ(textOf("key_Name"), "Level 8");
    EXPECT_EQ(buyKeys.keyGroup(), 0) << "level 8 keeps the bronze key of level 1";
}

TEST_F(KeysTest, TheQuantityIsCappedAndTheTotalFollowsItWithoutOverflow)
{
    openPurchase(1);
    type("key_InputField", "150");
    tap("inc_btn");
    EXPECT_EQ(textOf("key_InputField"), "99");
    EXPECT_EQ(textOf("key_PurchaseAmount"), "₹ 198000000000");

    type("key_InputField", "abc");
    tap("dec_btn");
    for (const char* button : {"Buy_Key", "coupons/0/m_buttonApplyCoupon"}) {
        tap(button);
        EXPECT_EQ(toastText(), "Quantity is required.");
        advance(2s);
    }
    tap("inc_btn");
    EXPECT_EQ(textOf("key_InputField"), "1");
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(KeysTest, AShortBalanceAsksForADepositOfWhatIsMissing)
{
    openPurchase();
    type("key_InputField", "5");
    tap("Buy_Key");
    EXPECT_EQ(textOf("amount_InputField"), "40");
    pressBack();
    EXPECT_EQ(frontScreen(), "BuyKey");
    EXPECT_THAT(server.waiting(), ElementsAre("GET users/my-wallet"));
}

TEST_F(KeysTest, APurchaseIsSentOnceAndCanBeTriedAgainWithItsCoupon)
{
    openPurchase();
    type("key_InputField", "3");
    tap("coupons/0/m_buttonApplyCoupon");
    server.expectPost("ladders/apply-coupon", R"({"level":1,"Coupon":"TEN","quantity":3})")
        .reply(R"({"status":1,"data":{"Coupon":"TEN","Benefit":"Save 6"}})");

    tap("Buy_Key");
    panel().Buy_Key.click();
    server.expectPost("ladders/store").dropConnection();
    EXPECT_THAT(server.waiting(), IsEmpty());
    tap("Button_Close");
    tap("Buy_Key");
    server.expectPost("ladders/store", R"({"ladder_id":1,"quantity":3,"coupon":"TEN"})")
        .reply(R"({"status":0,"message":"Used up"})");
    tap("Button_Close");

    tap("remove_coupon");
    tap("Buy_Key");
    server.expectPost("ladders/store", R"({"ladder_id":1,"quantity":3,"coupon":""})")
        .reply(R"({"status":1,"message":"Bought"})");
    EXPECT_EQ(toastText(), "Bought");
    EXPECT_THAT(server.waiting(), ElementsAre("GET ladders/index"));
}

TEST_F(KeysTest, ABreakStopsThePurchaseAndTheBackKeyClosesOneThingAtATime)
{
    openPurchase();
    tap("Buy_Key");
    server.expectPost("ladders/store").reply(R"({"status":10,"data":{"RemaningTime":60}})");
    for (const char* front : {"ShowBreakTime", "BuyKey", "MyKeyPurchase"}) {
        EXPECT_EQ(frontScreen(), front);
        pressBack();
    }
    EXPECT_FALSE(phone.audio.musicPlaying);
}

TEST_F(KeysTest, RedeemsNoMoreThanIsHeldAndCanBeTriedAgain)
{
    openMyKeys();
    tap("cards/2/buy_Key");
    tap("accept_btn");
    EXPECT_FALSE(canTap("dec_btn"));
    type("key_InputField", "");
    tap("Exit_Key");
    EXPECT_EQ(toastText(), "Quantity is required.");
    tap("dec_btn");
    EXPECT_EQ(textOf("key_InputField"), "1");
    type("key_InputField", "9");
    EXPECT_FALSE(canTap("inc_btn"));
    tap("dec_btn");
    EXPECT_EQ(textOf("key_PurchaseAmount"), "₹ 36.9");

    tap("Exit_Key");
    EXPECT_FALSE(canTap("Exit_Key"));
    server.expectPost("contests/exit").dropConnection();
    tap("Button_Close");
    tap("Exit_Key");
    server.expectPost("contests/exit", R"({"ladder_id":8,"quantity":3,"coupon":""})").reply(R"({"status":1})");
    EXPECT_THAT(server.waiting(), testing::UnorderedElementsAre("GET ladders/index", "GET home/info"));
}

TEST_F(KeysTest, AWriteLeftWhileItWaitsStillReachesTheScreensBehindOrIsToldToHaveFailed)
{
    openPurchase();
    tap("Buy_Key");
    pressBack();
    EXPECT_EQ(frontScreen(), "MyKeyPurchase");
    server.expectPost("ladders/store").reply(R"({"status":1,"message":"Bought"})");
    EXPECT_EQ(toastText(), "Bought");
    EXPECT_THAT(server.waiting(),
                testing::UnorderedElementsAre("GET ladders/index", "GET home/info", "GET home/common"));
    server.expectGet("ladders/index").reply(keys);
    server.answerRest();

    tap("cards/2/buy_Key");
    tap("accept_btn");
    tap("Exit_Key");
    pressBack();
    server.expectPost("contests/exit").reply(R"({"status":0,"message":"Redeeming is closed"})");
    EXPECT_EQ(popupText(), "Redeeming is closed");
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(KeysTest, TheSecondTapOfAQuickPairReachesNeitherWhatTheFirstPutUnderItNorWhatItUncovered)
{
    const auto tapAt = [this](QPoint at) {
        QTest::mouseClick(&app->window(), Qt::LeftButton, {}, at);
        settle();
    };
    openPurchase();
    type("key_InputField", "3");
    type("key_coupon", "TEN");
    const QPoint apply = view::centreOf(item("code_apply"));
    tap("code_apply");
    server.expectPost("ladders/apply-coupon")
        .reply(R"({"status":1,"message":"Coupon applied successfully.","data":{"Coupon":"TEN","Benefit":"Save 6"}})");
    ASSERT_TRUE(item("remove_coupon").contains(item("remove_coupon").mapFromScene(apply)))
        << "Remove is where Apply was";
    advance(60ms);
    tapAt(apply);
    EXPECT_EQ(textOf("benefit"), "Save 6") << "the second tap did not remove the coupon";

    const QPoint buy = view::centreOf(item("Buy_Key"));
    tap("Buy_Key");
    server.expectPost("ladders/store", R"({"ladder_id":1,"quantity":3,"coupon":"TEN"})")
        .reply(R"({"status":1,"message":"Bought"})");
    server.expectGet("ladders/index").reply(keys);
    const QString under = frontScreen();
    advance(60ms);
    tapAt(buy);
    EXPECT_THAT(server.waiting(), IsEmpty()) << "nothing under the page that closed took the tap";
    EXPECT_EQ(frontScreen(), under);
    advance(ui::Moments::settling);
    tapAt(buy);
    EXPECT_THAT(server.waiting(), Not(IsEmpty())) << "a tap there later counts";
}

} // namespace
