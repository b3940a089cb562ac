#include "more_test.h"
#include "support/view_search.h"

namespace {

class GamingTest : public MoreTest {
protected:
    void SetUp() override
    {
        MoreTest::SetUp();
        tap("btn_gaming");
    }

    void openDayChoice()
    {
        tap("Take_Break");
        server.expectGet("users/break/time").reply(R"({"status":1,"data":{"OnBreak":true,"RemaningTime":0}})");
        tap("next");
    }
};

TEST_F(GamingTest, ABreakEndsAsManyDaysAheadAsAreSent)
{
    openDayChoice();
    tap("dateContainer/14");
    tap("startBreak");
    EXPECT_EQ(textOf("to_date"), "29 Mar 2026");
    tap("breakStart");
    EXPECT_FALSE(canTap("breakStart"));
    server.expectPost("users/break/apply", R"({"Days":15})").reply(refused);
    tap("PopUpManager/Button_Close");
    pressBack();

    openDayChoice();
    tap("startBreak");
    EXPECT_EQ(textOf("day_text"), "Day");
    EXPECT_EQ(textOf("to_date"), "15 Mar 2026");
    tap("breakStart");
    server.expectPost("users/break/apply", R"({"Days":1})").reply(R"({"status":10,"message":"Already resting."})");
    EXPECT_EQ(toastText(), "Already resting.");
    EXPECT_EQ(frontScreen(), "GamingControls");
}

TEST_F(GamingTest, AKnownBreakIsShownWithoutAskingUntilItHasEnded)
{
    tap("Take_Break");
    server.expectGet("users/break/time")
        .reply(R"({"status":1,"data":{"OnBreak":true,"RemaningTime":60,"EndDate":"2026-03-14 10:25:02"}})");
    pressBack();
    advance(59s);
    tap("Take_Break");
    EXPECT_EQ(frontScreen(), "ShowBreakTime");
    EXPECT_THAT(server.waiting(), IsEmpty());

    pressBack();
    advance(1s);
    tap("Take_Break");
    server.expectGet("users/break/time");
}

TEST_F(GamingTest, LimitsAreEditedAsDigitsAndJudgedOnlyByTheServer)
{
    tap("btn_depositlimit");
    server.expectGet("users/deposit-limit/limit").reply(R"({"status":1,"data":{"Limit7Day":2000}})");
    EXPECT_EQ(textOf("hr_24"), "");
    EXPECT_EQ(textOf("day_7"), "₹2000");
    tap("change_btn");
    tap("save_Change_btn");
    EXPECT_EQ(toastText(), "Please enter your deposit limit of 24 hours");
    type("Hr24_InputField", "99999999999");
    tap("save_Change_btn");
    EXPECT_EQ(toastText(), "Please enter your deposit limit of 30 days");

    type("day30_inputField", "0");
    tap("save_Change_btn");
    server.expectPost("users/deposit-limit/apply", R"({"Limit1Day":999999999,"Limit7Day":2000,"Limit30Day":0})")
        .reply(refused);
    tap("PopUpManager/Button_Close");
    EXPECT_EQ(textOf("day7_InputField"), "2000");
}

TEST_F(GamingTest, OnlyADeletionThatSucceededSignsTheUserOut)
{
    tap("btn_deletemyaccount");
    tap("btn_paneldelete");
    tapText("Delete");
    server.expectDelete("users/account/delete").reply(refused);
    tap("PopUpManager/Button_Close");
    tapText("Delete");
    server.expectDelete("users/account/delete").reply(R"({"status":1})");
    EXPECT_NE(phone.credentials.stored, "");

    pressBack();
    EXPECT_EQ(phone.credentials.stored, "");
    EXPECT_EQ(app->mainScene(), nullptr);
}

TEST_F(GamingTest, TheExplanationsFitTheirCardsWhenOnlyTheWindowLaysThemOut)
{
    // A real window lays a new view out only as it draws it; the test's own layout, which goes from the top down,
    // would hide a sentence that keeps the height it had at the width it had while it was being built.
    framesOnly = true;
    for (const char* page : {"Take_Break", "btn_deletemyaccount"}) {
        tap(page);
        if (page == std::string_view("Take_Break"))
            server.expectGet("users/break/time").reply(R"({"status":1,"data":{"OnBreak":true,"RemaningTime":0}})");
        EXPECT_THAT(view::misfitTexts(item(frontScreen())), IsEmpty()) << page;
        pressBack();
    }
}

} // namespace
