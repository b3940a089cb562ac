/*
 * Checks the hub that lists the verifications and leads to their forms. Each test feeds it an
 * account record, then reads the rows, the gates in front of the forms or the DigiLocker ways. The
 * hub remembers some of what earlier records settled, so the order of the replies within a test is
 * part of the case.
 */
#include "kyc_test.h"

namespace {

using HubTest = KycTest;

TEST_F(HubTest, ShowsEachStateAndKeepsRowsThatAReplyDoesNotSettle)
{
    // Three states meet here: status 1 is shown as pending, status 3 shows its message and offers
    // another try, and the absent bank record leaves dashes. The row uses "message", while the
    // form opened from it shows "comment".
    openHub(contactsVerified + R"(,"Address":{"doc_number":"4821","status":1},
        "Pancard":{"pan_number":"X","status":3,"message":"Photo is not clear","comment":"Use more light"})");
    EXPECT_THAT(texts("verifications/0"), ElementsAre("Mobile number", "9876543210"));
    EXPECT_TRUE(isShown("verifications/1/verified"));
    EXPECT_THAT(texts("verifications/2"), ElementsAre("Address", "4821", "Pending"));
    EXPECT_THAT(texts("verifications/3"), ElementsAre("PAN card", "Photo is not clear", "Verify"));
    EXPECT_THAT(texts("verifications/4"), ElementsAre("Bank account", "----------", "Verify"));

    tap("pan_Button");
    EXPECT_EQ(textOf("Message"), "Use more light");
    pressBack();
    EXPECT_EQ(frontScreen(), "VerifyAccount");

    // This record has an unknown status and no contacts at all. The row must keep 4821 rather than
    // take the new number.
    reload(R"("Address":{"doc_number":"other","status":7})");
    EXPECT_EQ(textOf("adders"), "4821");
    tap("pan_Button");
    EXPECT_EQ(frontScreen(), "PanVerification") << "contacts that were once verified still pass the gate";
}

TEST_F(HubTest, GatesSayWhatComesFirst)
{
    // The empty account has to come first, because an email once verified stays verified through
    // later reloads. The mobile number is not verified in this table, yet the bank button asks
    // just for the address and the PAN card. Status 1 does not satisfy that gate; status 2 does.
    const std::tuple<QByteArray, QString, QString> cases[] = {
        {"", "adders_Button", "You need to verify email id first"},
        {emailVerified, "pan_Button", "You need to verify mobile number first"},
        {"", "bank_Button", "You need to verify your address and PAN card first."},
        {R"("Pancard":{"status":2},"Address":{"status":1})", "bank_Button", "You need to verify your address first."},
        {R"("Pancard":{"status":1},"Address":{"status":2})", "bank_Button", "You need to verify your pan card first."},
    };
    openHub("");
    for (const auto& [account, button, gate] : cases) {
        reload(account);
        tap(button);
        EXPECT_EQ(popupText(), gate);
        tap("Button_Close");
        EXPECT_EQ(frontScreen(), "VerifyAccount");
    }
}

TEST_F(HubTest, OffersOnlyTheWaysThatTheServerAllows)
{
    const std::tuple<QByteArray, bool, bool> cases[] = {
        {R"(,"Address":{"digilocker":true},"QuorlexUserId":4,"QuorlexKycButton":"1")", true, true},
        {R"(,"Address":{"digilocker":true},"QuorlexUserId":4,"QuorlexKycButton":"0")", false, true},
        {R"(,"QuorlexUserId":4,"QuorlexKycButton":"1")", true, false},
    };
    openHub("");
    for (const auto& [account, partner, digiLocker] : cases) {
        reload(contactsVerified + account);
        tap("adders_Button");
        EXPECT_EQ(isShown("btn_quorlex"), partner);
        EXPECT_EQ(isShown("btn_digi_locker"), digiLocker);
        pressBack();
        EXPECT_EQ(frontScreen(), "VerifyAccount");
    }
}

TEST_F(HubTest, TheBackKeyLeavesDigiLockerBeforeItLeavesTheHub)
{
    openHub(contactsVerified + R"(,"Address":{"digilocker":true})");
    const auto askForPage = [&] {
        tap("adders_Button");
        tap("btn_digi_locker");
        return server.expectPost("users/kyc/request/id");
    };

    // A successful reply without an address to open must leave the hub in front.
    askForPage().reply(R"({"status":1,"data":{}})");
    EXPECT_EQ(frontScreen(), "VerifyAccount");

    // A press while the address is on its way closes a page that is not open yet; the reply still opens it.
    const auto page = askForPage();
    pressBack();
    EXPECT_EQ(frontScreen(), "VerifyAccount");
    page.reply(R"({"status":1,"data":{"RedirectUrl":"https://locker.test/start"}})");
    EXPECT_EQ(item("webView").property("address"), QUrl("https://locker.test/start"));
    pressBack();
    EXPECT_EQ(frontScreen(), "VerifyAccount");

    // A second press leaves the hub, and the request with it.
    const auto left = askForPage();
    pressBack();
    pressBack();
    // Leaving the hub drops the request, so a late reply has nothing to open.
    EXPECT_TRUE(left.dropped());
    EXPECT_FALSE(isShown("VerifyAccount"));
}

TEST_F(HubTest, TheDigiLockerPanFormSendsTheDayFirstAndStartsAfreshAfterARejection)
{
    openHub(contactsVerified + R"(,"Pancard":{"digilocker":true})");
    tap("pan_Button");
    tap("btn_digi_locker");
    type("pancard_name", "Asha Rao");
    type("pancard_number", "any1");
    // Leaving by the back key keeps the typed name and number: the form is submitted below without
    // typing them again, and just the date is found missing.
    pressBack();

    tap("pan_Button");
    tap("btn_digi_locker");
    tap("btn_submit");
    EXPECT_EQ(toastText(), "Date of Birth cannot be empty.");
    tap("dob");
    tap("DatePicker/ok");
    tap("btn_submit");
    // The date goes out as 14-03-2008 here, while the photo form sends 2008-03-14. The number is
    // put in capitals but not held to the PAN pattern.
    server.expectPost("users/kyc/request/pan", R"({"PanNumber":"ANY1","Name":"Asha Rao","Dob":"14-03-2008"})")
        .reply(R"({"status":1,"message":"Checking"})");
    answerAccount(contactsVerified + R"(,"Pancard":{"status":3,"digilocker":true})");

    tap("pan_Button");
    tap("btn_digi_locker");
    // Status 3 in the fresh account record clears the form, unlike the back key above.
    EXPECT_EQ(textOf("pancard_name") + textOf("pancard_number"), "");
}

} // namespace
