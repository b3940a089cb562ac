/*
 * Builds a list of named walks through the app, each with the server requests that belong to it
 * and the steps that a Journey performs. In an address, # takes the place of a part that varies;
 * in a path, a number is a row counted from 0. Each walk starts the app itself, through `launch`
 * or `openAsDemo`, so it needs no screen that another has left open. What the walks change on the
 * server can outlast them when they share a sandbox, so their order and the values they store
 * matter.
 */
#include "support/routes.h"

#include "support/gst_report.h"
#include "support/photos.h"

namespace {

/// From Home to the KYC hub.
void openKycHub(Journey& user)
{
    // Needs a screen with the bottom bar. Time moves only when told to, so anything that the app
    // still has on a timer gets its two seconds here.
    user.advance(2s);
    user.tap("HomeBottomBar/wallet");
    user.tap("Button_Verify");
}

/// From the hub, asks for an OTP for the e-mail or the mobile number.
void sendOtpTo(Journey& user, const QString& contact, const QString& address)
{
    // One word names both controls: "email" taps email_Button and then fills the field email.
    user.tap(contact + "_Button");
    user.type(contact, address);
    user.tap("Send_OTP");
}

} // namespace

std::vector<Route> routes()
{
    return {
        {"SignIn", {"GET app/version", "GET home/common", "POST auth/login"}, [](Journey& user) { user.openAsDemo(); }},
        {"Home",
         {"GET home/info", "GET home/banner", "GET users/list-leaderboard", "POST users/unsubscribe"},
         [](Journey& user) {
             // Set before signing in, which would otherwise dismiss the tour and the banner that
             // this walk has to close by its own buttons.
             user.keepWelcome = true;
             user.openAsDemo();
             user.tap("skipButton");
             user.tap("slides/0/m_dontShowButton");
         }},
        {"Keys",
         {"GET ladders/index", "GET coupon/key-list", "POST ladders/apply-coupon", "POST ladders/store",
          "POST contests/exit"},
         [](Journey& user) {
             user.openAsDemo();
             // The first purchase, from card 0, goes through a coupon; the second part works on
             // the eighth card and ends with Exit_Key, for the exit request.
             for (const char* step : {"mykeys", "cards/0/buy_Key", "coupons/0/m_buttonApplyCoupon", "Buy_Key",
                                      "cards/7/buy_Key", "accept_btn", "Exit_Key"})
                 user.tap(step);
         }},
        {"NewsAndLeaderboard",
         {"POST users/leaderboard", "GET users/notifications", "GET news/index", "GET news/read/#"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"m_leaderBoardButton", "m_backButton", "btn_notification",
                                      "btn_notification_back", "btn_News", "newsContener/0"})
                 user.tap(step);
         }},
        {"SignUp",
         {"POST auth/register", "POST auth/register/verify/#", "GET home/index", "POST users/save-user-info"},
         [](Journey& user) {
             user.launch();
             user.signUp("9811122233");
         }},
        {"ForgotPassword",
         {"POST auth/forgot-password", "POST auth/resend-otp/#", "POST auth/update-password"},
         [](Journey& user) {
             user.launch();
             user.tap("Button_OpenForgotPassword");
             user.type("Forget_email_mobile_InputText", Journey::demoMobile);
             user.tap("Button_Forgot_Password");
             // The app's clock stands still between steps, so the wait before Resend_OTP has to be
             // played out by hand.
             user.advance(60s);
             user.tap("Resend_OTP");
             user.tap("Button_Yes");
             // Read only after the resend, so it is the latest OTP that the sandbox reports.
             user.type("OTP_Inputfiled", user.lastOtp());
             user.tap("Button_Submit");
             // The same password again, since the routes may share one sandbox.
             user.type("password", Journey::demoPassword);
             user.type("confirm_Password", Journey::demoPassword);
             user.tap("Button_NewPassword");
             user.tap("Button_Yes");
         }},
        {"SocialSignIn",
         {"POST auth/register/social", "POST users/consent", "POST auth/register/apple"},
         [](Journey& user) {
             // All of this is set before `launch`, so the app finds an iOS device with both
             // sign-ins ready from its start. Without a Google account the fake never answers, and
             // the walk could not get past Button_Google.
             user.phone.system.platform = device::Platform::IOS;
             user.phone.apple.available = true;
             user.phone.apple.credential = {"apple-route", "kiran@example.com", device::AppleName{"Kiran", "Das"}};
             user.phone.google.account = {.email = "meera@example.com", .name = "Meera Iyer"};
             user.launch();
             user.tap("ageValidationSignIn");
             user.tap("Button_Google");
             user.tap("Button_Agree");
             user.tap("Button_Logout");
             // Logging out leads back to the sign-in panel, where the age box is ticked anew
             // before the Apple sign-in.
             user.tap("ageValidationSignIn");
             user.tap("withapleBtn");
             user.tap("Button_Logout");
         }},
        {"KycByForms",
         {"GET users/account", "GET users/account/address/get-doc-types", "POST users/verify/email/request",
          "POST users/verify/mobile/resend/#", "POST users/verify/mobile/verify/#", "POST users/address/store",
          "POST users/pan-card/store", "POST users/banks/store"},
         [](Journey& user) {
             user.launch();
             // A fresh account has no documents yet, so each of the forms can be filled in.
             user.signUp("9833344455");
             openKycHub(user);
             sendOtpTo(user, "email", "kyc.route@example.com");
             // The resend has to be waited for, and the OTP is read after it. By the list above,
             // an e-mail OTP is resent and checked at the addresses named for the mobile, so this
             // covers those too.
             user.advance(60s);
             user.tap("Otp_Resend");
             user.type("otp", user.lastOtp());
             user.tap("Otp_Submit");
             user.advance(2s);

             user.tap("adders_Button");
             user.tap("btn_manual_poup");
             user.tap("addressContener/1");
             user.type("userName", "Kiran Das");
             user.type("addhar_Number", "abc1234567");
             addPhoto(user, "Button_UploadAddhar_Fornt");
             addPhoto(user, "Button_UploadAddhar_Back");
             user.tap("Button_AddharVerify");

             user.tap("pan_Button");
             user.tap("btn_manual_poup");
             user.type("userName", "Kiran Das");
             user.tap("dob_btn");
             user.pickDate({1994, 5, 17});
             user.type("pan_Number", "kdspn1234k");
             addPhoto(user, "Button_UploadPan");
             user.tap("Button_PanVerify");
             // Unlike `advance`, this moves the sandbox's clock too, by posting an advance of 31,
             // and then the app's. Only after that is the list pulled down by 300 and the bank
             // step opened.
             user.advanceWorld(31s);
             user.drag("verifications", {0, 300});

             user.tap("bank_Button");
             user.type("userName", "Kiran Das");
             user.type("account_Number", "123456789012");
             user.type("ifsc_Code", "rivr0001234");
             user.type("bank_Name", "River Bank");
             addPhoto(user, "Button_UploadBankDoccuments");
             user.tap("Button_BankVerify");
         }},
        {"KycElsewhere",
         {"POST users/kyc/request/pan", "POST users/kyc/request/id", "POST users/save/quorlex_status",
          "POST users/verify/mobile/request"},
         [](Journey& user) {
             user.launch();
             user.signIn("tara@example.com");
             openKycHub(user);
             user.tap("pan_Button");
             user.tap("btn_digi_locker");
             user.type("pancard_name", "Tara Menon");
             user.type("pancard_number", "trmpm7310c");
             user.tap("dob");
             user.pickDate({1992, 3, 9});
             user.tap("btn_submit");
             user.advance(2s);
             user.tap("adders_Button");
             user.tap("btn_digi_locker");
             // Back leaves the step that btn_digi_locker opened, so that the address can be tried
             // again by the other way.
             user.pressBack();
             user.tap("adders_Button");
             user.tap("btn_quorlex");
             user.tap("Button_Yes");
             // The walk goes on with a second user, and `logOut` starts from Home, so whatever is
             // open is closed first.
             user.returnHome();
             user.logOut();

             // A user who comes from Google types no mobile number on the way in, unlike one from
             // `signUp`, who confirms one by OTP. That leaves the number to be verified from the
             // hub, which is what asks for users/verify/mobile/request.
             user.phone.google.account = {.email = "kiran.route@example.com", .name = "Kiran Das"};
             user.tap("ageValidationSignIn");
             user.tap("Button_Google");
             user.type("IF_Set_Team_Name", "Kiran XI");
             user.tap("Dob_BTn");
             user.tap("DatePicker/ok");
             user.choose("state_Dropdown", "Goa");
             user.tap("Button_SaveTeamName");
             user.tap("Button_Yes");
             openKycHub(user);
             sendOtpTo(user, "mobile", "9844455566");
         }},
        {"Matches",
         {"GET matches/sport-types", "GET matches/upcoming", "GET matches/live", "GET matches/completed"},
         [](Journey& user) {
             user.openAsDemo();
             // Opening the list asks for the upcoming matches, and tabs 1 and 2 for the live and
             // the completed ones.
             for (const char* step : {"coontest", "Matche_List/1", "Matche_List/2"})
                 user.tap(step);
         }},
        {"EditTeam",
         {"GET teams/index/#", "GET teams/index/show/#", "GET matches/playerList/#/#", "GET player/info/#",
          "POST teams/store/#"},
         [](Journey& user) {
             user.openAsDemo();
             // Starts at the second upcoming match, where the demo user must already have a team
             // to preview and edit. The player's details are closed again before Button_Next, and
             // the save sends the team to teams/store.
             for (const char* step :
                  {"coontest", "matchesListContainer/1", "Contest_MyTeam/2", "Button_PreviewTeam", "Button_EditTeam",
                   "playerScroll/0/Button_PlayerDetails", "PlayerDetails/btn_back", "Button_Next", "Button_SaveTeam"})
                 user.tap(step);
         }},
        {"Join",
         {"GET users/ladders/#", "GET ladders/view/#", "POST contests/store", "GET matches/playerList/#"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"coontest", "matchesListContainer/1", "Level_Container/0/Join", "Button_Join",
                                      "Contest_MyTeam/2", "Button_PlayerList"})
                 user.tap(step);
         }},
        {"LiveMatch",
         {"GET contests/index/#", "GET matches/live/scores/#", "GET contests/view/#/#", "POST matches/live/compare",
          "GET matches/live/player-info/#", "GET matches/live/my-teams/#"},
         [](Journey& user) {
             user.openAsDemo();
             // Two screens lie on top of each other here, each with a btn_back, so the paths name
             // the one whose button is meant. They are closed from the top down.
             for (const char* step : {"coontest", "Matche_List/1", "matchesListContainer/0",
                                      "joinedContestListContainer/0/Button_JoinedContestDetails",
                                      "cards/0/Button_Compare_Team", "common_PlayerContainer/0/own",
                                      "PlayerPointsDetails/btn_back", "CompareTeam/btn_back", "JoinedContest_MyTeam/2"})
                 user.tap(step);
         }},
        {"SwitchTeam",
         {"POST contests/switch-team/#"},
         [](Journey& user) {
             user.openAsDemo();
             // Needs a match, the third, with a contest already joined and a second team to change
             // to: row 1 of SelectTeam.
             for (const char* step : {"coontest", "matchesListContainer/2", "Contest_MyTeam/1",
                                      "joinedContestListContainer/0/Button_JoinedContestDetails",
                                      "joinedContestListContainer/0/cards/0/Button_Switch_Team",
                                      "SelectTeam/MyTeam_Container/1", "SelectTeam/Button_Join"})
                 user.tap(step);
         }},
        {"Kabaddi",
         {"POST teams/kabaddi/store/#", "POST matches/live/kabaddi/compare", "GET matches/live/kabaddi/player-info/#"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"coontest", "sports/1", "matchesListContainer/1", "Contest_MyTeam/2",
                                      "Button_PreviewTeam", "Button_EditTeam", "Button_Next", "Button_SaveTeam"})
                 user.tap(step);
             // The first half ends deep in the team screens, while the second starts with a button
             // of Home.
             user.returnHome();
             for (const char* step : {"coontest", "sports/1", "Matche_List/1", "matchesListContainer/0",
                                      "joinedContestListContainer/0/Button_JoinedContestDetails",
                                      "cards/0/Button_Compare_Team", "common_PlayerContainer/0/own"})
                 user.tap(step);
         }},
        {"Deposit",
         {"GET users/my-wallet", "GET users/add-cash", "POST payment/apply-coupon", "POST payment/cashfree/request"},
         [](Journey& user) {
             user.openAsDemo();
             user.tap("HomeBottomBar/wallet");
             // Two buttons share the name Button_AddCash: the path picks the one on the balance,
             // which opens the page, and the one tapped last sends the payment request. The coupon
             // goes in between.
             user.tap("MyBalance/Button_AddCash");
             user.type("coupon_InputField", "TOPUP10");
             user.tap("Button_applyCode");
             user.tap("Button_AddCash");
         }},
        {"Withdrawal",
         {"GET payment/withdraw/info", "POST payment/withdraw"},
         [](Journey& user) {
             user.openAsDemo();
             user.tap("HomeBottomBar/wallet");
             user.tap("Button_Withdrawal");
             user.type("amount", "500");
             user.tap("Button_Withdraw");
         }},
        {"WonContests",
         {"GET contests/view/won/#/#", "POST matches/live/compare"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"HomeBottomBar/wallet", "btn_keyHistory", "btn_filter"})
                 user.tap(step);
             // The filter leaves only winnings, so that row 0 is a won contest whose details can
             // be opened. A dropdown is not a plain tap, hence the break between the loops.
             user.choose("transaction_type", "Win Key");
             for (const char* step :
                  {"apply_filter", "transactionContener/0", "winningContestDetailsContainer/0/Button_Compare_Team"})
                 user.tap(step);
         }},
        {"HistoriesAndInvoices",
         {"GET users/transactions", "GET users/key-history", "GET users/gst-report"},
         [](Journey& user) {
             user.openAsDemo();
             user.tap("HomeBottomBar/wallet");
             user.tap("btn_transactionHistory");
             user.tap("btn_back");
             user.tap("btn_keyHistory");
             user.tap("btn_filter");
             user.tap("apply_filter");
             user.tap("btn_back");
             openGstReport(user);
             user.tap("btn_todate");
             user.tap("DatePicker/ok");
             user.tap("btn_filter");
         }},
        {"ReferralsAndTds",
         {"GET users/refer", "GET users/referrals", "GET users/tds-report"},
         [](Journey& user) {
             user.openAsDemo();
             // Each btn_back belongs to the screen opened just before it and returns to where the
             // next button is.
             for (const char* step : {"menu", "setting", "btn_back", "btn_policies", "btn_back", "tds_panel_btn",
                                      "btn_back", "btn_invite", "shareBtn", "btn_close", "btn_referrals"})
                 user.tap(step);
         }},
        {"Support",
         {"GET home/contact-us", "GET all-generated-ticket", "GET get-department", "POST support-ticket",
          "GET all-ticket-messages-list", "POST support-ticket-messages"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"menu", "btn_contact", "btn_support", "btn_chat_withus"})
                 user.tap(step);
             // The ticket is sent first, so that the list has at least one for tickets/0 to open
             // and answer.
             user.type("messageInputField", "Where is my key?");
             user.tap("submit");
             user.tap("tickets/0");
             user.type("inputmessage", "Found it.");
             user.tap("btn_sent_message");
         }},
        {"Profile",
         {"GET users/profile", "POST users/profile", "POST users/change-password"},
         [](Journey& user) {
             user.openAsDemo();
             // The profile is edited twice: update_btn ends the first edit with a save, and the
             // second leads on to the password.
             for (const char* step : {"btn_profile", "btn_edit", "update_btn", "btn_edit", "channge_password_object"})
                 user.tap(step);
             user.type("old_password", Journey::demoPassword);
             user.type("password", "Other@123");
             user.type("confirm_Password", "Other@123");
             user.tap("Button_NewPassword");
         }},
        // Deleting the account comes last, since the routes may share one sandbox.
        {"GamingControls",
         {"GET users/break/time", "POST users/break/apply", "GET users/deposit-limit/limit",
          "POST users/deposit-limit/apply", "DELETE users/account/delete"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"menu", "btn_gaming", "btn_depositlimit", "change_btn"})
                 user.tap(step);
             for (const char* field : {"Hr24_InputField", "day7_InputField", "day30_inputField"})
                 user.type(field, "500");
             // The account is deleted at the very end of the walk, after the limit and the break,
             // which still need it.
             for (const char* step : {"save_Change_btn", "btn_back", "Take_Break", "next", "startBreak", "breakStart",
                                      "btn_deletemyaccount", "btn_paneldelete", "accept_btn"})
                 user.tap(step);
         }},
    };
}
