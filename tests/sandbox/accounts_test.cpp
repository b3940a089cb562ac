/*
 * Checks sign-in, one-time passwords, profiles, referrals and account deletion by sending requests
 * to a freshly started program and judging its replies. Two pieces of state steer the tests: the
 * fixture's token, which goes out with each request and decides who is asking, and the program's
 * clock, which advance() moves so that codes expire without waiting. A broken rule is answered
 * with HTTP 200 and status 0 and is matched by its words, whereas a rejected token shows as HTTP
 * 401.
 */
#include "fixture.h"

using AccountsTest = SandboxTest;

TEST_F(AccountsTest, AnswersTheStartUpRequestWithoutATokenButNotWithAWrongOne)
{
    EXPECT_THAT(get("home/common"), Succeeds());
    EXPECT_EQ(get("users/profile").httpStatus, 401);
    EXPECT_EQ(get("/api/all-generated-ticket").httpStatus, 401);
    EXPECT_EQ(get("/documents/tds").httpStatus, 401);

    // A wrong token is worse than none: the request that was just answered with an empty token now
    // gets 401.
    token = "stale";
    EXPECT_EQ(get("home/common").httpStatus, 401);
}

TEST_F(AccountsTest, ResetsAPasswordOnlyOnceAndOnlyJustAfterThatUsersOtp)
{
    const auto reset = [&](int userId) {
        return post("auth/update-password",
                    {{"user_id", userId}, {"password", "new-secret"}, {"confirm_password", "new-secret"}});
    };
    // Asks for a code, checks that asking alone does not yet permit a reset, then verifies the
    // code. The empty Access shows that this verification hands out no session, unlike the one in
    // signUp().
    const auto proveOwnership = [&] {
        const int id = act("auth/forgot-password", {{"email", "demo@example.com"}})["user_id"].toInt();
        EXPECT_THAT(reset(id), IsRefused("OTP"));
        EXPECT_EQ(act(path("auth/register/verify", {id}), {{"otp", lastOtp()}})["Access"], "");
        return id;
    };
    signIn();

    const int id = proveOwnership();
    // The permission to reset has run out 601 seconds after the code was verified.
    advance(601);
    EXPECT_THAT(reset(id), IsRefused("OTP"));

    proveOwnership();
    // The permission belongs to one user. The refused attempt for id + 1 does not use it up, since
    // the reset for id succeeds right after.
    EXPECT_THAT(reset(id + 1), IsRefused("OTP"));
    EXPECT_THAT(reset(id), Succeeds());
    EXPECT_EQ(get("users/profile").httpStatus, 401);
    // The reset ended the session, so the old token now draws a 401. It has to go before the next
    // check, because IsRefused needs HTTP 200.
    token.clear();
    EXPECT_THAT(reset(id), IsRefused("OTP"));
    EXPECT_THAT(tryToSignIn(demoMobile, password), IsRefused("Incorrect"));
    EXPECT_THAT(tryToSignIn(demoMobile, "new-secret"), Succeeds());
}

TEST_F(AccountsTest, AnOtpDiesOfWrongGuessesOrOfAge)
{
    const int id = act("auth/register", {{"mobile", "9876543210"}})["User"]["ID"].toInt();
    const auto verify = [&](const QString& otp) { return post(path("auth/register/verify", {id}), {{"otp", otp}}); };

    // Five wrong guesses are each answered as invalid, and after them even the right code is
    // refused as expired.
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(verify("wrong"), IsRefused("Invalid OTP"));
    EXPECT_THAT(verify(lastOtp()), IsRefused("expired"));

    act(path("auth/resend-otp", {id}));
    // The limit is exclusive: at exactly 600 seconds the code is already dead.
    advance(600);
    EXPECT_THAT(verify(lastOtp()), IsRefused("expired"));

    act(path("auth/resend-otp", {id}));
    EXPECT_THAT(verify(lastOtp()), Succeeds());
    EXPECT_THAT(verify(lastOtp()), IsRefused("No OTP"));
}

TEST_F(AccountsTest, ASocialSignInFindsItsOwnAccountAndNoOther)
{
    const QJsonObject google{{"email", "arjun@example.com"}, {"name", "Arjun"}, {"login_type", "Google"}};
    EXPECT_EQ(act("auth/register/social", google)["User"]["ID"], act("auth/register/social", google)["User"]["ID"]);
    // An account made by a social sign-in cannot be entered with an empty password.
    EXPECT_THAT(tryToSignIn("arjun@example.com", ""), IsRefused("Incorrect"));
    // The capitals matter: the address must be recognised as the demo user's although its case
    // differs.
    EXPECT_THAT(post("auth/register/social", with(google, "email", "DEMO@example.com")),
                IsRefused("already registered"));

    // Apple gives the address only the first time.
    const QJsonValue first = act("auth/register/apple", {{"Id", "001.a"}, {"email", "a@example.com"}})["User"];
    EXPECT_EQ(act("auth/register/apple", {{"Id", "001.a"}, {"email", ""}})["User"], first);
}

TEST_F(AccountsTest, CompletesAProfileOnceAndOnlyWithSoundDetails)
{
    const QJsonValue login = act("auth/register/social", {{"email", "meera@example.com"}, {"name", "Meera"}});
    token = login["Access"].toString();
    EXPECT_EQ(login["IsExistInQuorlex"], true);
    EXPECT_EQ(act("users/consent", {{"status", "0"}})["dob"], "");
    EXPECT_EQ(act("users/consent", {{"status", "1"}})["dob"], "1996-08-14");

    const QJsonObject profile{{"name", "Meera"}, {"dob", "1996-08-14"}, {"team_name", "Meera XI"}, {"state", 3}};
    // Each row spoils one field of an otherwise sound profile, so the refusal can only come from
    // that field. The birth date is worked out from today to stay at 17 years, and the taken team
    // name is written in lower case.
    const std::tuple<const char*, QJsonValue, const char*> faults[] = {
        {"dob", QDate::currentDate().addYears(-17).toString(Qt::ISODate), "18"},
        {"dob", "", "date of birth"},
        {"team_name", "asha's aces", "taken"},
        {"state", 0, "state"},
        {"state", 99, "state"},
        {"ReferCode", "NOBODY", "referral code"},
    };
    for (const auto& [key, value, words] : faults)
        EXPECT_THAT(post("users/save-user-info", with(profile, key, value)), IsRefused(words));

    // Succeeds only if none of the refused attempts above completed the profile.
    act("users/save-user-info", profile);
    // State ids count from 1 and the array from 0, so state 3 is element 2.
    EXPECT_EQ(ask("users/profile")["User"]["state"], ask("home/index")["States"][2]["state"]);
    EXPECT_THAT(post("users/save-user-info", profile), IsRefused("already"));
}

TEST_F(AccountsTest, EditsTheProfileAndChangesThePassword)
{
    signIn();
    const QJsonObject edit{{"Name", "Robert'); DROP TABLE users;--"},
                           {"Image", photo},
                           {"Dob", "1991-02-03"},
                           {"Gender", 1},
                           {"City", "Goa"},
                           {"Pincode", 403001},
                           {"State", 0}};
    act("users/profile", edit);
    // The second save has an empty Image, and the picture check below still expects the first one,
    // so empty means keep.
    act("users/profile", with(edit, "Image", ""));

    const QJsonValue user = ask("users/profile")["User"];
    EXPECT_EQ(user["name"], edit["Name"]);
    EXPECT_EQ(user["state"], "Maharashtra");
    EXPECT_EQ(get(user["Image"].toString()).body.toBase64(), QString(photo).section(',', 1));

    const QJsonObject change{
        {"user_id", user["ID"]}, {"old_password", password}, {"password", "another"}, {"confirm_password", "another"}};
    EXPECT_THAT(post("users/change-password", with(change, "old_password", "guessed")), IsRefused("old password"));
    EXPECT_THAT(post("users/change-password", with(change, "confirm_password", "different")),
                IsRefused("do not match"));
    act("users/change-password", change);
    // Unlike a reset, a change of password leaves the current session valid.
    EXPECT_THAT(get("users/profile"), Succeeds());
    EXPECT_THAT(tryToSignIn(demoMobile, "another"), Succeeds());
}

TEST_F(AccountsTest, ADeletedAccountLeavesNothingToTheNextOwnerOfItsNumber)
{
    signIn();
    EXPECT_THAT(send("DELETE", "users/account/delete"), Succeeds());
    EXPECT_EQ(get("users/profile").httpStatus, 401);

    // signUp() does not clear the token itself, and the deleted account's token would be sent
    // along with the registration.
    token.clear();
    advance(86400);
    signUp(demoMobile);
    EXPECT_THAT(allPages("users/transactions"), testing::IsEmpty());
    EXPECT_EQ(keysAt(1), 0);
}

TEST_F(AccountsTest, RewardsAnInviterOnceForEachMilestone)
{
    signIn(newcomerMobile);
    // The code is read while the inviter is still signed in; signUp() then switches the token to
    // the invited user, who makes the deposits.
    signUp("9876543210", ask("users/refer")["ReferCode"].toString());
    deposit(10);
    // The second deposit must earn the inviter nothing more: the total stays at 4 keys.
    deposit(10);
    passKyc();

    signIn(newcomerMobile);
    const QJsonValue referrals = ask("users/referrals?page=1&per_page=4");
    EXPECT_EQ(keysAt(1), 4);
    EXPECT_EQ(referrals["Keys_Earned"], 4);
    EXPECT_EQ(referrals["User"][0]["KYC"], true);
}
