/*
 * Checks how a mobile number or an email address is verified by a one-time code. The tests go
 * through the refusals before a code is sent, then a wrong code and a resend, then the way back
 * for a number that came from the profile. Each step taps the screen and answers the request it
 * caused, so the order of replies matters.
 */
#include "kyc_test.h"

#include "core/state/game_manager.h"

#include <QSignalSpy>

namespace {

using ContactTest = KycTest;

TEST_F(ContactTest, RefusesWhatCannotReceiveACode)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {"mobile", "", "Please enter your mobile number."},
        {"mobile", "98765", "Please enter a 10-digit mobile number."},
        {"mobile", "1234567890", "Please enter a valid mobile number."},
        {"email", "", "Please enter your email address."},
        {"email", "asha@example", "Please enter a valid email address."},
        {"email", "asha@MAILINATOR.com", "Please enter a valid email address."},
    };
    openHub("");
    for (const auto& [field, text, refusal] : cases) {
        advance(2s);
        tap(field + "_Button");
        type(field, text);
        tap("Send_OTP");
        EXPECT_EQ(toastText(), refusal);
        tap("btn_back");
    }
    // A refused entry must stay on the phone, so no request may be waiting after the whole table.
    EXPECT_THAT(server.waiting(), IsEmpty());
}

TEST_F(ContactTest, AnEmailIsVerifiedAfterAWrongCodeAndAResend)
{
    openHub("");
    tap("email_Button");
    type("email", "asha@example.com");
    tap("Send_OTP");
    server.expectPost("users/verify/email/request", R"({"email":"asha@example.com"})").reply(R"({"status":1})");

    tap("Otp_Submit");
    // The button stays blocked while its request waits for a reply. The empty code is sent as it
    // stands; the refusal comes from the server.
    EXPECT_FALSE(canTap("Otp_Submit"));
    server.expectPost("users/verify/mobile/verify/2", R"({"otp":"","Username":"asha@example.com"})")
        .reply(R"({"status":0,"message":"Wrong OTP"})");
    tap("Button_Close");

    EXPECT_FALSE(canTap("Otp_Resend"));
    // The wait is 30 seconds, so 31 is just past it. A resend starts the countdown again at 30s.
    advance(31s);
    tap("Otp_Resend");
    server.expectPost("users/verify/mobile/resend/2", R"({"Username":"asha@example.com"})").reply(R"({"status":1})");
    EXPECT_EQ(textOf("time_Reminning"), "Resend OTP- 30s");

    type("otp", "402817");
    tap("Otp_Submit");
    server.expectPost("users/verify/mobile/verify/2").reply(R"({"status":1,"message":"Verified"})");
    answerAccount(emailVerified);
    EXPECT_EQ(frontScreen(), "VerifyAccount");
    EXPECT_EQ(textOf("email"), "asha@example.com");
}

TEST_F(ContactTest, AMobileNumberFromTheProfileReturnsOnlyToTheProfile)
{
    openHome();
    wallet::Screens& screens = app->mainScene()->wallet;
    const QSignalSpy verified(&screens.OTP_Verify_Panel, &wallet::Otp_Verify::verifiedForProfile);
    core::Screen::game().selected_way = core::KYCEmail::KYCPANEL;
    // This is a separate field from the similarly named one above. The test sets both, and the
    // profile value must win for a mobile number.
    core::Screen::game().selectedway = core::KYCMobile::PROFILE;
    screens.mobileVerify.show();
    settle();
    const auto sendCode = [&] {
        type("mobile", "9876543210");
        tap("Send_OTP");
        server.expectPost("users/verify/mobile/request", R"({"mobile":"9876543210"})").reply(R"({"status":1})");
    };

    sendCode();
    // Going back from the code leads to the number form, from which a code can be requested again.
    pressBack();
    EXPECT_EQ(frontScreen(), "MobileVefiction");
    sendCode();
    tap("Otp_Submit");
    server.expectPost("users/verify/mobile/verify/1").reply(R"({"status":1})");

    EXPECT_EQ(verified.count(), 1);
    // The profile learns of the result through the signal, so unlike the email case no account
    // request may follow, and none of the three screens may stay open.
    EXPECT_THAT(server.waiting(), Not(Contains("GET users/account")));
    EXPECT_FALSE(isShown("MobileVefiction") || isShown("Otp_Verify") || isShown("VerifyAccount"));
}

} // namespace
