/*
 * Checks the profile page, its editor, the password change and the logout. The fixture opens the
 * page and answers its request, and answerProfile serves again wherever the app reloads the user,
 * as on opening the editor or after verifying a mobile. Until that answer is given, the fields
 * have nothing to be checked against.
 */
#include "support/app_test.h"
#include "support/photos.h"

namespace {

class ProfileTest : public AppTest {
protected:
    void SetUp() override
    {
        openHome();
        tap("btn_profile");
        answerProfile();
    }

    // The argument is pasted in as the last members of User, so it must be valid JSON members
    // without a trailing comma. It replaces the default, so a caller that passes a mobile leaves
    // the date out.
    void answerProfile(const QByteArray& more = R"("dob":"1990-02-01")")
    {
        server.expectGet("users/profile")
            .reply(R"({"status":1,"data":{"Experience":{"current_highest_level":11},"User":{"name":"Asha",)"
                   R"("Name":"Other","email":"a@b.in","city":"Pune","pincode":"411001","gender":2,)"
                   + more + "}}}");
    }

    void openEditor()
    {
        tap("btn_edit");
        answerProfile();
    }
};

TEST_F(ProfileTest, AMissingMobileIsVerifiedFromTheProfileWhichThenShowsIt)
{
    EXPECT_EQ(textOf("levelText"), "11/22");
    // The bar shows the ratio of the label: 11 / 22 = 0.5.
    EXPECT_EQ(item("fillImage").property("value"), 0.5);
    EXPECT_FALSE(canTap("email"));
    tapText("Verify your mobile.");
    type("mobile", "9822233344");
    tap("Send_OTP");
    server.answerRest();
    type("otp", "123456");
    tap("Otp_Submit");
    server.expectPost("users/verify/mobile/verify/1").reply(R"({"status":1})");
    // A successful verification makes the app load the profile again, and the number shown comes
    // from this answer.
    answerProfile(R"("mobile":"9822233344")");

    EXPECT_EQ(textOf("mobileNumber"), "9822233344");
    EXPECT_FALSE(canTap("mobileNumber"));
    pressBack();
    EXPECT_TRUE(phone.audio.musicPlaying);
}

TEST_F(ProfileTest, ASaveKeepsTheStoredGenderAndDropsAnAbandonedPicture)
{
    openEditor();
    // The picture is added on a visit that ends without a save. The next visit must send an empty
    // Image, so nothing may carry over.
    addPhoto(*this, "uploadImage_btn");
    pressBack();

    openEditor();
    type("pin_Code", "56000123");
    tap("update_btn");
    // Eight digits were typed and six are sent, as a number. The name comes from "name", not from
    // "Name", which holds "Other", and the gender is the loaded 2, since the test never touches
    // it.
    server.expectPost(
        "users/profile",
        R"({"Name":"Asha","Image":"","Dob":"1990-02-01","Gender":2,"City":"Pune","Pincode":560001,"State":0})");
}

TEST_F(ProfileTest, AnIncompleteFormIsRefusedAtItsFirstGap)
{
    phone.preferences.setNumber("isSocial", 1);
    tap("btn_edit");
    answerProfile(R"("dob":"")");
    EXPECT_FALSE(isShown("channge_password_object"));
    tap("update_btn");
    EXPECT_EQ(toastText(), "Please select your date of birth.");
    tap("dob_btn");
    // Accepting the picker without choosing a day is enough to fill the date, so the next refusal
    // is about another field.
    tap("DatePicker/ok");

    // Emptied fields stay empty, and the newest gap is the one reported each time. That proves the
    // order of the checks: name before city, city before pin code.
    for (const auto& [field, refusal] : {std::pair{"pin_Code", "Please select your pin code."},
                                         {"city", "Please enter your city."},
                                         {"userName", "Please enter user name."}}) {
        type(field, "");
        tap("update_btn");
        EXPECT_EQ(toastText(), refusal);
    }
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(ProfileTest, APasswordChangeAfterAnAutomaticSignInNamesTheStoredUser)
{
    openEditor();
    tap("channge_password_object");
    // Six characters with the space but five without it, and spaces do not count. "ab cd ef" below
    // leaves six and passes.
    type("old_password", "ab cde");
    type("password", "second");
    type("confirm_Password", "third!");
    tap("Button_NewPassword");
    EXPECT_EQ(popupText(), "Password should be at least 6 characters long.");
    tap("PopUpManager/Button_Close");

    type("old_password", "ab cd ef");
    tap("Button_NewPassword");
    server
        .expectPost("users/change-password",
                    R"({"user_id":7,"old_password":"abcdef","password":"second","confirm_password":"third!"})")
        .reply(R"({"status":1,"message":"Changed."})");
    tap("Button_Yes");
    tap("channge_password_object");
    EXPECT_EQ(textOf("old_password"), "");
}

TEST_F(ProfileTest, ALogoutLeavesGoogleAndCannotBeCancelled)
{
    phone.preferences.setNumber("LoginMode", 1);
    tap("Button_Logout");
    EXPECT_EQ(phone.google.signOuts, 1);
    EXPECT_EQ(phone.credentials.stored, "");
    EXPECT_THAT(server.waiting(), IsEmpty());

    pressBack();
    // The scene goes 500 ms after the tap. The back key in between neither stops nor hastens it,
    // and the credentials are gone already.
    advance(499ms);
    EXPECT_EQ(frontScreen(), "ProfileInfo");
    advance(1ms);
    EXPECT_EQ(app->mainScene(), nullptr);
}

} // namespace
