#include "fixture.h"

class KycTest : public SandboxTest {
protected:
    const QJsonValue item(const char* name) { return ask("users/account")[name]; }

    const QJsonObject pan{{"PanNumber", "ABCDE1234F"}, {"Name", "Test"}, {"Dob", "31-01-1990"}};
};

TEST_F(KycTest, ADocumentWaitsItsTurnThenPendsThenIsVerified)
{
    signIn(newcomerMobile);
    EXPECT_THAT(post("users/kyc/request/pan", pan), IsRefused("email"));
    EXPECT_THAT(post("users/verify/email/request", {{"email", "demo@example.com"}}), IsRefused("already registered"));
    verifyEmail("nikhil@example.org");
    EXPECT_THAT(post("users/kyc/request/pan", with(pan, "PanNumber", "XABCDE1234F")), IsRefused("valid PAN"));

    act("users/kyc/request/pan", pan);
    EXPECT_EQ(item("Pancard")["status"], 1);
    EXPECT_THAT(post("users/kyc/request/pan", pan), IsRefused("already"));
    advance(30);
    EXPECT_EQ(item("Pancard")["status"], 2);

    const QJsonObject bank{
        {"name", "N"}, {"acc_number", "123456789"}, {"IfscCode", "TEST0000001"}, {"BankName", "B"}, {"image", photo}};
    EXPECT_THAT(post("users/banks/store", bank), IsRefused("address"));
}

TEST_F(KycTest, AnOtpVerifiesOnlyTheAddressItWasSentTo)
{
    signIn(newcomerMobile);
    act("users/verify/email/request", {{"email", "mine@example.org"}});
    const QJsonObject proof{{"otp", lastOtp()}, {"Username", "mine@example.org"}};

    EXPECT_THAT(post("users/verify/mobile/verify/2", with(proof, "Username", "yours@example.org")),
                IsRefused("No OTP"));
    EXPECT_THAT(post("users/verify/mobile/verify/1", proof), IsRefused("No OTP"));
    EXPECT_THAT(post("auth/register/verify/2", {{"otp", lastOtp()}}), IsRefused("No OTP"));
    EXPECT_EQ(item("Email")["Status"], false);
}

TEST_F(KycTest, ASocialUserAddsAMobileNumberWithAResentOtp)
{
    token = act("auth/register/social", {{"email", "arjun@example.com"}})["Access"].toString();
    act("users/verify/mobile/request", {{"mobile", "9876543210"}});
    advance(600);
    act("users/verify/mobile/resend/1", {{"Username", "9876543210"}});
    act("users/verify/mobile/verify/1", {{"otp", lastOtp()}, {"Username", "9876543210"}});
    EXPECT_EQ(item("Mobile")["Number"].toInteger(), 9876543210);
}

TEST_F(KycTest, ARejectedDocumentBlocksWithdrawalUntilItIsSentAgain)
{
    signIn();
    act("/sandbox/kyc/reject", {{"user", demoMobile}, {"item", "pan"}, {"comment", "Too dark."}});
    advance(60);
    EXPECT_EQ(item("Pancard")["status"], 3);
    EXPECT_EQ(item("Pancard")["comment"], "Too dark.");
    EXPECT_THAT(post("payment/withdraw", {{"amount", 100}}), IsRefused("KYC"));

    act("users/kyc/request/pan", pan);
    advance(30);
    EXPECT_EQ(ask("users/my-wallet")["IsVerified"], true);
}

TEST_F(KycTest, DigiLockerSubmitsTheAddressAtItsCallback)
{
    signIn("9000000004");
    const QString consent = get(act("users/kyc/request/id")["RedirectUrl"].toString()).link("continue");
    const QString callback = get(consent).link("allow");
    EXPECT_TRUE(callback.contains("digilocker/callback"));
    EXPECT_EQ(item("Address")["status"], 0);

    EXPECT_EQ(get(callback).httpStatus, 200);
    EXPECT_EQ(item("Address")["status"], 1);
    EXPECT_EQ(get(callback).httpStatus, 400);
}

TEST_F(KycTest, OnlyALinkedUserCanTakeOverThePartnersKyc)
{
    signUp("9000000002");
    EXPECT_THAT(post("users/save/quorlex_status"), IsRefused("not linked"));

    signIn("9000000004");
    EXPECT_EQ(item("QuorlexKycButton"), "1");
    act("users/save/quorlex_status");
    EXPECT_EQ(item("Address")["status"], 2);
    EXPECT_EQ(item("Pancard")["status"], 2);
}
