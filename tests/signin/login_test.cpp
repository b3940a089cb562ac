/*
 * Checks how a user gets in: the rules for typed input, the sign-in request, and a start with or
 * without a stored token. On a start the key store is read first, then home/common is requested
 * with the token found, and its reply leads to the home page or the sign-in form. Preferences and
 * key store are separate fakes, which lets the tests make one lag behind, hang or lose a write.
 * The last tests cover the form itself: the back key, the keyboard and touches.
 */
#include "signin/login/login_controller.h"
#include "signin/login/login_rules.h"
#include "support/app_test.h"
#include "support/view_search.h"

#include <QTest>

namespace {

// The token appears twice and a password comes with it, so that the search through preferences and
// log has something to find if the reply were kept whole.
constexpr auto signedIn = R"({"status":1,"data":{"Access":"secret-token","User":
    {"ID":7,"Image":"https://img.test/7.png","team_name":"Asha XI","password":"hash","token":"secret-token"}}})";

class LoginTest : public AppTest {
protected:
    // Both fields are typed with a space that the request must not contain. The request is
    // returned unanswered, so a caller can look at the loading state before it replies.
    ScriptedServer::Exchange signIn()
    {
        type("IF_email_mobile_InputText", "98765 43210");
        type("IF_password_Text", "pass word");
        tap("Button_SignIn");
        return server.expectPost("auth/login",
                                 R"({"email":"9876543210","password":"password","fcm_token":")" + QByteArray(40, '0')
                                     + R"(","device_type":0})");
    }
};

TEST(LoginRules, NameTheFirstThingThatIsWrong)
{
    using namespace signin;
    // The cases fix the order of the checks as well as their texts. "5876543210" with no password
    // is told about the number, so the contact is checked before the password. "9@example" starts
    // with a digit but is judged as an email, and "abcdefghij" without consent hears about the
    // terms before the number. Five characters are too short for a password, six are enough.
    const std::pair<core::Refusal, QString> cases[] = {
        {signInRefusal("", ""), "Please enter your mobile number or email."},
        {signInRefusal("asha", "secret"), "Please enter a valid email address."},
        {signInRefusal("9@example", "secret"), "Please enter a valid email address."},
        {signInRefusal("asha@example.com\n", "secret"), "Please enter a valid email address."},
        {signInRefusal("98765", "secret"), "Please enter a 10-digit mobile number."},
        {signInRefusal("5876543210", ""),
         "Mobile number should not start with 0-5. Please enter a valid mobile number."},
        {signInRefusal("9876543210", ""), "Please enter password"},
        {signInRefusal("asha@example.com", "12345"), "Please enter valid password"},
        {signInRefusal("9abcdefghi", "123456"), ""},
        {signUpRefusal("", true), "Please enter your mobile number."},
        {signUpRefusal("abcdefghij", false), "Please accept the Terms & Conditions."},
        {signUpRefusal("5876543210", true), "Please enter a valid mobile number."},
        {signUpRefusal("6876543210", true), ""},
        {forgotPasswordRefusal("asha"), ""},
    };
    for (const auto& [refusal, expected] : cases)
        EXPECT_EQ(refusal.value_or(""), expected);
}

TEST_F(LoginTest, SignsInAndKeepsNoSecretInThePreferences)
{
    openSignIn();
    const auto request = signIn();
    EXPECT_EQ(request.header("Authorization"), "");
    EXPECT_TRUE(isLoading());
    request.reply(signedIn);

    EXPECT_TRUE(isShown("HomeBottomBar"));
    EXPECT_EQ(keptToken(), "secret-token");
    EXPECT_EQ(phone.preferences.text("team_name"), "Asha XI");
    EXPECT_EQ(phone.preferences.number("UserId"), 7);
    EXPECT_EQ(phone.preferences.number("LoginMode"), 3);
    // The log is searched together with the preferences, since a secret could end up in either.
    const QString kept = (phone.preferences.values.values() + log).join(u' ');
    EXPECT_FALSE(kept.contains("secret-token") || kept.contains("hash")) << qPrintable(kept);
}

TEST_F(LoginTest, KeepsTheFormAfterARefusalOrASuccessWithoutAnAccount)
{
    openSignIn();
    signIn().reply(R"({"status":0,"message":"Wrong <b>password</b>"})");
    // The message comes from the server and must appear with its markup as plain characters.
    EXPECT_EQ(popupText(), "Wrong <b>password</b>");
    tap("Button_Close");
    EXPECT_EQ(textOf("IF_password_Text"), "password");

    tap("IF_password_Text");
    // Return in the password field submits the form just as the button does.
    press(Qt::Key_Return);
    // A status of 1 is not enough: without account data the reply counts as an error and stores no
    // token.
    server.expectPost("auth/login").reply(R"({"status":1,"data":null})");
    EXPECT_EQ(popupText(), "An unexpected error occurred. Please try again.");
    EXPECT_EQ(phone.credentials.stored, "");
}

TEST_F(LoginTest, LetsAReturningUserInTwoSecondsAfterTheGate)
{
    keepToken();
    // Token and team name are what a completed sign-in leaves behind, so this start is that of a
    // returning user.
    phone.preferences.setText("team_name", "Asha XI");
    launch();
    const auto gate = server.expectGet("home/common");
    EXPECT_EQ(gate.header("Authorization"), "Bearer secret-token");
    gate.reply(R"({"status":1,"data":{"SidebarLinks":{"faq":"https://vornik.test/faq"}}})");

    // The two seconds run from the reply: at 1999 ms the app is still loading, and one millisecond
    // later it is home.
    advance(1999ms);
    EXPECT_TRUE(isLoading());
    EXPECT_FALSE(isShown("Button_Retry") || isShown("HomeBottomBar"));
    advance(1ms);
    EXPECT_TRUE(isShown("HomeBottomBar"));
    // The links arrive as SidebarLinks but are kept under WebLinks, the key from which the More
    // tab takes its addresses.
    EXPECT_TRUE(phone.preferences.text("WebLinks").contains(R"("faq":"https://vornik.test/faq")"));
}

// The key store writes long after the preferences, and a kill in between loses its write.
TEST_F(LoginTest, AKillBeforeTheKeyStoreHasCaughtUpLeavesNobodySignedIn)
{
    // From here on a change reaches stored at once, while written keeps what a kill would leave.
    // The test copies one to the other where the key store is meant to have caught up.
    phone.credentials.slow = true;
    // Returns the Authorization header of the first home/common request after the restart. "Bearer
    // " with nothing behind it means that the start found no token it may use.
    const auto killAndStart = [this] {
        quit();
        phone.credentials.lose();
        launch();
        server.expectGet("app/version").reply(R"({"status":1})");
        const auto gate = server.expectGet("home/common");
        const QByteArray sent = gate.header("Authorization");
        gate.reply(R"({"status":1})");
        return sent;
    };

    // A sign-out: the preferences are cleared at once, the token's deletion has not arrived.
    openHome();
    // Lets the first token reach the key store, so that there is an old one to come back after the
    // kill.
    phone.credentials.written = phone.credentials.stored;
    tap("btn_profile");
    server.expectGet("users/profile").reply(R"({"status":1,"data":{"User":{"name":"Asha"}}})");
    tap("Button_Logout");
    const QString oldToken = phone.credentials.written;
    EXPECT_EQ(killAndStart(), "Bearer ");
    EXPECT_TRUE(canTap("Button_SignIn"));
    EXPECT_EQ(phone.credentials.stored, "") << "a start deletes a token that nobody owns";

    // A sign-in: its state is stored, the key store still holds the earlier token, as that deletion was lost too.
    signIn().reply(signedIn);
    EXPECT_TRUE(isShown("HomeBottomBar"));
    // Guards the next step: had the new token been written already, the kill would lose nothing
    // and the check would prove nothing.
    ASSERT_EQ(phone.credentials.written, oldToken);
    // A sign-in is on record and the key store does hold a token, but an earlier one. It must not
    // be sent on behalf of the new sign-in.
    EXPECT_EQ(killAndStart(), "Bearer ");
    EXPECT_TRUE(canTap("Button_SignIn"));

    // Once the key store has caught up, the next start is signed in.
    signIn().reply(signedIn);
    phone.credentials.written = phone.credentials.stored;
    EXPECT_EQ(killAndStart(), "Bearer secret-token");
    advance(2s);
    EXPECT_TRUE(isShown("HomeBottomBar"));
}

TEST_F(LoginTest, AKeyStoreThatDoesNotAnswerIsSaidSoAndTheSignInWaitsForIt)
{
    keepToken();
    phone.preferences.setText("team_name", "Asha XI");
    phone.credentials.hangs = true;
    launch();
    // The wait for the key store ends four seconds after the launch, so the problem must be absent
    // at 3999 ms and present at 4000.
    advance(3999ms);
    EXPECT_FALSE(isShown("Button_Retry"));
    advance(1ms);
    constexpr auto told = "The key store does not answer, so your sign-in cannot be read yet. Try again in a moment.";
    EXPECT_EQ(textOf("startProblem"), told);
    EXPECT_TRUE(canTap("Button_Retry"));

    // A key store that hangs gives up long after, having read nothing: that is not a sign-out.
    phone.credentials.reached = false;
    // The late answer carries no reading. Taking it for an empty store would show the sign-in form
    // to a user who still has a token.
    phone.credentials.answerNow();
    settle();
    EXPECT_EQ(textOf("startProblem"), told);
    EXPECT_FALSE(isShown("Button_SignIn"));
    EXPECT_THAT(server.waiting(), Not(Contains("GET home/common")));

    phone.credentials.reached = true;
    tap("Button_Retry");
    EXPECT_FALSE(isShown("startProblem"));
    // The retry reads the key store again before it asks the server, so the request now carries
    // the token.
    const auto gate = server.expectGet("home/common");
    EXPECT_EQ(gate.header("Authorization"), "Bearer secret-token");
    gate.reply(R"({"status":1})");
    advance(2s);
    EXPECT_TRUE(isShown("HomeBottomBar"));
}

TEST_F(LoginTest, OffersARetryHoweverTheGateFails)
{
    server.online = false;
    launch();
    EXPECT_EQ(popupText(), " No internet connection available");
    server.online = true;

    // No response, an empty success, a body that is not JSON and an unauthorized status must all
    // end at the same retry.
    for (const auto& [status, body] : {std::pair(0, ""), {200, ""}, {502, "<html>"}, {401, "{}"}}) {
        // A popup may still be covering the retry button from the previous failure, the offline
        // one in the first round.
        if (!popupText().isEmpty())
            tap("Button_Close");
        tap("Button_Retry");
        server.expectGet("home/common").replyWith(status, body);
    }
    tap("Button_Close");
    tap("Button_Retry");
    server.expectGet("home/common").reply(R"({"status":1})");
    // No token was stored in this test, so a good reply leads to the sign-in form.
    EXPECT_TRUE(canTap("Button_SignIn"));
}

TEST_F(LoginTest, BackKeyClosesTheTermsAndTheForgottenPasswordFormButNotUnderAPopup)
{
    openSignIn();
    tap("btn_TandC");
    EXPECT_EQ(item("webView").property("address"), QUrl("https://vornik.test/terms"));
    pressBack();

    tap("Button_OpenForgotPassword");
    // Submitting the empty form raises a popup. The back key beneath it must do nothing: the popup
    // can still be closed by its button, and the panel is still there afterwards.
    tap("Button_Forgot_Password");
    pressBack();
    tap("Button_Close");
    EXPECT_TRUE(isShown("resetPasswordPanel"));
    pressBack();
    pressBack();
    EXPECT_TRUE(canTap("Button_SignIn"));
}

TEST_F(LoginTest, KeepsTypedTextThroughADismissedKeyboardAndAPause)
{
    openSignIn();
    type("IF_password_Text", "secret");
    // clear() alone does not emit textEdited, which belongs to edits by the user. Emitting it as
    // well makes the wipe look like typing, which the form would otherwise take as the new text.
    const auto keyboardWipesTheField = [this] {
        QMetaObject::invokeMethod(&item("IF_password_Text"), "clear");
        QMetaObject::invokeMethod(&item("IF_password_Text"), "textEdited");
    };

    emit phone.keyboard.cancelled();
    keyboardWipesTheField();
    settle();
    EXPECT_EQ(textOf("IF_password_Text"), "secret");

    emit phone.system.pausedChanged(true);
    // The wipe falls between pause and resume, and the text has to be back once the app has
    // resumed and settled.
    keyboardWipesTheField();
    emit phone.system.pausedChanged(false);
    settle();
    EXPECT_EQ(textOf("IF_password_Text"), "secret");

    EXPECT_NE(item("IF_password_Text").property("displayText"), "secret");
    tap("Password_eye_toggle");
    EXPECT_EQ(item("IF_password_Text").property("displayText"), "secret");
}

TEST_F(LoginTest, TakesOneFingerAtATime)
{
    openSignIn();
    QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint age = view::centreOf(item("ageValidationSignIn"));
    const QPoint eye = view::centreOf(item("Password_eye_toggle"));
    type("IF_password_Text", "secret");
    const auto masked = [this] { return item("IF_password_Text").property("displayText") != "secret"; };
    ASSERT_TRUE(masked());
    // Controls that have just appeared ignore a finger for a moment.
    advance(ui::Moments::settling);

    // Each statement sends one touch event, when its temporary sequence is destroyed, so joining
    // them would change what the app sees. Finger 0 holds the age box while finger 1 lands on the
    // eye, and stationary() keeps the other finger in the event. Only the first finger may act:
    // the box turns on and the password stays masked.
    QTest::touchEvent(&app->window(), screen).press(0, age);
    QTest::touchEvent(&app->window(), screen).stationary(0).press(1, eye);
    QTest::touchEvent(&app->window(), screen).release(0, age).stationary(1);
    QTest::touchEvent(&app->window(), screen).release(1, eye);
    settle();
    EXPECT_TRUE(signin::LoginController::instance->ageValidationSignIn.isOn());
    EXPECT_TRUE(masked());

    // The ignored finger must leave nothing behind: the same one, alone, now works the eye.
    QTest::touchEvent(&app->window(), screen).press(1, eye);
    QTest::touchEvent(&app->window(), screen).release(1, eye);
    settle();
    EXPECT_FALSE(masked());
}

} // namespace
