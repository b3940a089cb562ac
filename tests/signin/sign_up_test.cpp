/*
 * Follows new accounts from the mobile number, Google or Apple to the home page, and a forgotten
 * password as far as its replacement. Registration leads to a code, the code to an optional
 * consent, and then to a profile form that needs the list of states from home/index. The helpers
 * carry a test to one of these stages and answer the requests on the way, so they have to be
 * called in that order. The countdown tests move the fake clock instead of waiting.
 */
#include "support/app_test.h"

namespace {

// The IDs are far from the positions on purpose of the save test: Goa is sent as 2, its place in
// the list counted from one, and not as 50.
constexpr auto states = R"({"status":1,"data":{"States":[{"state":"Assam","ID":40},{"state":"Goa","ID":50}]}})";

class SignUpTest : public AppTest {
protected:
    // Ends on the code screen for user 7, whose ID then appears in the addresses for verifying and
    // resending. The branch is stored before the form is sent, because the request carries it.
    void reachOtp()
    {
        phone.preferences.setText("branch_install", "spring");
        openSignIn();
        tap("Button_OpenSignUp");
        type("IF_signUp_mobileText", "9876543210");
        tap("ageValidationSignUp");
        tap("Button_SignUp");
        server
            .expectPost("auth/register",
                        R"({"mobile":"9876543210","fcm_token":"push-token","branch_install":"spring"})")
            .reply(R"({"status":1,"data":{"User":{"ID":7}}})");
    }

    // The argument becomes the whole data value of the reply. The letter is dropped from
    // "12a34567" and the rest cut to six digits, so "123456" is sent. Sign-up and password
    // recovery both pass through here.
    void verify(const QByteArray& data)
    {
        type("OTP_Inputfiled", "12a34567");
        tap("Button_Submit");
        server.expectPost("auth/register/verify/7", R"({"otp":"123456"})").reply(R"({"status":1,"data":)" + data + '}');
    }

    // Makes a real attempt to save, so it suits only a form with a gap. A complete one would go on
    // to the confirmation.
    QString refusal()
    {
        tap("Button_SaveTeamName");
        return toastText();
    }

    void signInWithGoogle(const QByteArray& data) { signInWithGoogleAnswered(R"({"status":1,"data":)" + data + '}'); }

    // The account has to be in place before the button is tapped, as the fake answers with it, and
    // the age box must be ticked or Google is never reached.
    void signInWithGoogleAnswered(const QByteArray& reply)
    {
        phone.google.account = {"meera@example.com", "Meera Iyer"};
        openSignIn();
        tap("ageValidationSignIn");
        tap("Button_Google");
        server
            .expectPost("auth/register/social",
                        R"({"email":"meera@example.com","name":"Meera Iyer","fcm_token":"push-token",)"
                        R"("provider_id":"","login_type":"Google","branch_install":"","device_type":0})")
            .reply(reply);
    }
};

TEST_F(SignUpTest, ResendWaitsOutTheCountdownAndRestartsItOnOk)
{
    reachOtp();
    EXPECT_EQ(textOf("time_Reminning"), "Resend OTP- 30s");
    // The label is 30 less the whole seconds passed, so "0s" stays for a full second and the
    // resend opens at 31 s, not at 30.
    advance(30'999ms);
    EXPECT_EQ(textOf("time_Reminning"), "Resend OTP- 0s");
    EXPECT_FALSE(canTap("Resend_OTP"));
    advance(1ms);

    tap("Resend_OTP");
    server.expectPost("auth/resend-otp/7", "").reply(R"({"status":1,"message":"Sent"})");
    // The new countdown waits for the confirmation: until Yes is tapped no time is shown.
    EXPECT_FALSE(isShown("time_Reminning"));
    tap("Button_Yes");
    EXPECT_EQ(textOf("time_Reminning"), "Resend OTP- 30s");

    tap("Button_Submit");
    EXPECT_EQ(popupText(), "Please enter the OTP.");
    tap("Button_Close");
    pressBack();
    EXPECT_TRUE(canTap("Button_SignUp"));
}

TEST_F(SignUpTest, APauseTakesItsWholeSecondsOffTheCount)
{
    reachOtp();
    struct Case {
        scene::Millis into, paused;
        const char* shown;
    };
    // Each case starts from "20s", and the pause is cut to whole seconds on its own. With 10.9 s
    // before and 10.7 s paused, adding first would give 21 whole seconds and "9s", but the pause
    // takes off 10 and leaves "10s". A pause of 20.999 s takes off 20 and stops at "0s", while 21
    // s passes zero and opens the resend at once.
    for (const auto& [into, paused, shown] :
         {Case{10'000ms, 10'700ms, "Resend OTP- 10s"}, Case{10'900ms, 10'700ms, "Resend OTP- 10s"},
          Case{10'500ms, 20'999ms, "Resend OTP- 0s"}, Case{10'000ms, 21s, ""}}) {
        advance(into);
        ASSERT_EQ(textOf("time_Reminning"), "Resend OTP- 20s");
        emit phone.system.pausedChanged(true);
        advance(paused);
        emit phone.system.pausedChanged(false);
        settle();
        EXPECT_EQ(isShown("time_Reminning") ? textOf("time_Reminning") : "", shown) << into.count();
        EXPECT_EQ(canTap("Resend_OTP"), QString(shown).isEmpty());

        // Registering again gives the next case a fresh count of 30.
        pressBack();
        tap("Button_SignUp");
        server.expectPost("auth/register").reply(R"({"status":1,"data":{"User":{"ID":7}}})");
    }
}

TEST_F(SignUpTest, AStateListThatFailedIsAskedForAgainSoThatTheFormCanBeSaved)
{
    reachOtp();
    verify(R"({"Access":"secret-token"})");
    server.expectGet("home/index").dropConnection();
    tap("Button_Close");
    // With no states loaded there is only the prompt to choose, and using the dropdown is what
    // sends the request again.
    choose("state_Dropdown", "* Please select your state");
    server.expectGet("home/index").reply(states);
    choose("state_Dropdown", "Goa");
    EXPECT_EQ(textOf("state_Dropdown"), "Goa");
}

TEST_F(SignUpTest, TheProfileIsCheckedInOrderConfirmedAndSentOnce)
{
    phone.preferences.setText("refercode_id", "ABC12");
    phone.preferences.setText("UserName", "");
    reachOtp();
    verify(R"({"Access":"secret-token"})");
    server.expectGet("home/index").reply(states);
    // The account exists by now, so the back key must not leave the form. The refusals that follow
    // show that it is still there.
    pressBack();

    EXPECT_EQ(refusal(), "Please enter your name.");
    type("IF_Name", "Asha");
    // Sixteen characters are one too many. "Ace" below has three, the lowest number allowed.
    type("IF_Set_Team_Name", "Sixteen letters!");
    EXPECT_EQ(refusal(), "Team name should be between 3 and 15 characters long.");
    type("IF_Set_Team_Name", "Ace");
    EXPECT_EQ(refusal(), "Please enter your date of birth.");
    tap("Dob_BTn");
    pickDate({1990, 5, 6});
    EXPECT_EQ(refusal(), "* Please select your state");
    choose("state_Dropdown", "Goa");
    type("IF_Password", "secret");
    EXPECT_EQ(refusal(), "Please enter confirm password.");
    type("IF_Confirm_Password", "differs");

    // A complete form asks before it sends. Closing the question sends nothing, and the second
    // attempt is confirmed.
    tap("Button_SaveTeamName");
    tap("Button_Close");
    tap("Button_SaveTeamName");
    tap("Button_Yes");
    const auto save =
        server.expectPost("users/save-user-info",
                          R"({"name":"Asha","email":"","dob":"1990-05-06","password":"secret",)"
                          R"("confirm_password":"differs","team_name":"Ace","ReferCode":"ABC12","state":2})");
    // Checked while the save is unanswered, so a second copy, or one from the closed question,
    // would still be waiting here.
    EXPECT_THAT(server.waiting(), IsEmpty());
    save.reply(R"({"status":1,"message":"Welcome","data":{"team_name":"Ace"}})");

    EXPECT_EQ(toastText(), "Welcome");
    EXPECT_EQ(phone.preferences.text("team_name"), "Ace");
    EXPECT_TRUE(isShown("HomeBottomBar"));
}

TEST_F(SignUpTest, ConsentPrefillsTheProfileOnceTheServerHasIt)
{
    reachOtp();
    verify(R"({"Access":"secret-token","IsExistInQuorlex":true})");
    tap("Button_Decline");
    // The answer is lost, so the question has to stay open. The user may then even answer
    // differently, and the form appears only after a reply.
    server.expectPost("users/consent", R"({"status":"0"})").dropConnection();
    tap("Button_Close");
    tap("Button_Agree");
    server.expectPost("users/consent", R"({"status":"1"})")
        .reply(R"({"status":1,"data":{"username":"Tara","dob":"1990-01-02","state":"Goa"}})");
    server.expectGet("home/index").reply(states);

    // The partner's date is not taken on the first showing, so that the picker's age bound holds.
    EXPECT_THAT(texts("SaveTeamName"), testing::IsSupersetOf({"Tara", "* Date Of birth", "Goa"}));
    type("IF_Set_Team_Name", "Tara XI");
    // The refusal shows that the date is missing from the form's data too, not just from its
    // label.
    EXPECT_EQ(refusal(), "Please enter your date of birth.");
    tap("Button_Logout");
    EXPECT_EQ(phone.credentials.stored, "");
    EXPECT_FALSE(phone.preferences.has("UserId"));
}

TEST_F(SignUpTest, AForgottenPasswordStoresNoTokenAndBacksOutStepByStep)
{
    openSignIn();
    tap("Button_OpenForgotPassword");
    // Asked twice below, because one step back from the code returns to the contact form, which
    // must work again.
    const auto askForCode = [this] {
        type("Forget_email_mobile_InputText", "asha@example.com");
        tap("Button_Forgot_Password");
        server.expectPost("auth/forgot-password", R"({"email":"asha@example.com"})")
            .reply(R"({"status":1,"data":{"user_id":7}})");
    };
    askForCode();
    pressBack();
    askForCode();
    verify(R"({"Access":"secret-token"})");
    // The code reply carries a token, but recovering a password is not a sign-in, so nothing may
    // be stored.
    EXPECT_EQ(phone.credentials.stored, "");

    type("password", "secret");
    type("confirm_Password", "secret");
    tap("Button_NewPassword");
    server.expectPost("auth/update-password", R"({"user_id":7,"password":"secret","confirm_password":"secret"})")
        .reply(R"({"status":0,"message":"Too late"})");
    tap("Button_Close");
    pressBack();
    EXPECT_TRUE(canTap("Button_SignIn"));
}

TEST_F(SignUpTest, GoogleNeedsTheAgeCheckAndCanBeAbandoned)
{
    openSignIn();
    tap("Button_Google");
    EXPECT_EQ(popupText(), "Check 18 years of age Checkmark is active ");
    // The age check comes before Google is contacted, so no browser may have opened.
    EXPECT_EQ(phone.google.browsersOpened, 0);
    tap("Button_Close");

    tap("ageValidationSignIn");
    tap("Button_Google");
    // No account is set here, so the Google sign-in stays unanswered and the back key is what ends
    // the wait.
    EXPECT_TRUE(isLoading());
    pressBack();
    EXPECT_TRUE(canTap("Button_Google"));
}

TEST_F(SignUpTest, ASocialAccountHasALockedNameNoPasswordAndStillNeedsADate)
{
    signInWithGoogle(R"({"Access":"secret-token","User":{"ID":7}})");
    server.expectGet("home/index").reply(states);

    // The reply has no name, so this one comes from the Google account, and it cannot be edited.
    EXPECT_EQ(textOf("IF_Name"), "Meera Iyer");
    EXPECT_FALSE(canTap("IF_Name") || isShown("IF_Password"));
    type("IF_Set_Team_Name", "Ace");
    EXPECT_EQ(refusal(), "Please enter your date of birth.");
    // The profile editor reads this mark to hide its password change.
    EXPECT_EQ(phone.preferences.number("isSocial"), 1);
}

TEST_F(SignUpTest, GoogleKeepsTheNameAtOnceAndThePictureOnlyOnTheWayToTheMainScene)
{
    // The picture is kept only in the last case, whose team name leads straight to the main scene.
    // A refusal, a missing team name or a pending consent stops short of it, although two of those
    // replies do carry a picture. The name is expected even after the refusal, so it cannot depend
    // on the reply.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"status":0,"message":"Refused"})", ""},
        {R"({"status":1,"data":{"Access":"t","User":{"ID":7,"Image":"https://img.test/7.png"}}})", ""},
        {R"({"status":1,"data":{"Access":"t","IsExistInQuorlex":true,"User":{"ID":7,"Image":"https://img.test/7.png"}}})",
         ""},
        {R"({"status":1,"data":{"Access":"t","User":{"ID":7,"Image":"https://img.test/7.png","team_name":"Ace"}}})",
         "https://img.test/7.png"},
    };
    for (const auto& [reply, picture] : cases) {
        // Without this a name or picture from the previous case could satisfy the next one.
        phone.preferences.clear();
        signInWithGoogleAnswered(reply);
        EXPECT_EQ(phone.preferences.text("UserName"), "Meera Iyer") << reply.constData();
        EXPECT_EQ(phone.preferences.text("user_Image"), picture) << reply.constData();
    }
}

TEST_F(SignUpTest, AppleSignsInAfterAnErrorAndARefusal)
{
    phone.system.platform = device::Platform::IOS;
    phone.apple.available = true;
    openSignIn();
    tap("withapleBtn");

    // The first tap had no credential and failed. This one has a name and an email, but the server
    // refuses it.
    phone.apple.credential = {"apple-1", "tara@example.com", device::AppleName{"Tara", ""}};
    tap("withapleBtn");
    server.expectPost("auth/register/apple").reply(R"({"status":0,"message":"No"})");
    tap("Button_Close");

    // Apple hands over name and email only at the first authorization, so the last attempt has
    // just the ID. "Tara" in the preferences must therefore have been kept from the refused
    // attempt, while the email is sent empty.
    phone.apple.credential = {"apple-1"};
    tap("withapleBtn");
    server
        .expectPost("auth/register/apple",
                    R"({"Id":"apple-1","FcmToken":"push-token","device_id":"device-1",)"
                    R"("device_type":"1","device_model":"Model One","email":""})")
        .reply(R"({"status":1,"data":{"Access":"secret-token","User":{"ID":7,"team_name":"Ace"}}})");

    EXPECT_TRUE(isShown("HomeBottomBar"));
    EXPECT_EQ(phone.preferences.text("UserName"), "Tara");
    EXPECT_EQ(phone.preferences.text("AppleUserId"), "apple-1");
    EXPECT_EQ(phone.preferences.number("LoginMode"), 1);
}

} // namespace
