#include "core/state/game_manager.h"
#include "platform/desktop/link_client.h"
#include "support/journey.h"
#include "support/photos.h"
#include "support/view_search.h"

#include <QDir>
#include <QTest>

namespace {

using testing::HasSubstr;

class ServicesJourney : public Journey {
protected:
    ~ServicesJourney() override { quit(); }

    void openFromMore(const QString& entry)
    {
        openAsDemo();
        advance(2s);
        tap("HomeBottomBar/menu");
        tap(entry);
    }

    void tryToDeposit()
    {
        tap("HomeBottomBar/wallet");
        tap("MyBalance/Button_AddCash");
        tap("Button_AddCash");
        EXPECT_THAT(phone.system.opened, IsEmpty());
    }

    void launchWithRealLinks()
    {
        const device::Device fakes = phone.on(http);
        launchOn({fakes.system, fakes.keyboard, http, fakes.preferences, fakes.credentials, fakes.gallery, fakes.audio,
                  fakes.google, fakes.apple, fakes.push, fakes.crashReports, links, fakes.installer},
                 sandboxBase, sandboxBase);
    }

    /// The title of the document that the real web view has loaded; empty until then.
    QString loadedTitle()
    {
        for (const QQuickItem* each : view::shownItems(item("OpenURLScreen"))) {
            if (each->inherits("QQuickWebEngineView") && each->property("loadProgress") == 100)
                return each->property("title").toString();
        }
        return {};
    }

    void expectPage(const QString& row, const QString& word)
    {
        tapText(row);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loadedTitle().contains(word, Qt::CaseInsensitive); }, patienceMs))
            << qPrintable(row + ": " + loadedTitle());
        pressBack();
    }

    desktop::LinkClient links{http, phone.system, sandboxBase + "links/"};
};

TEST_F(ServicesJourney, ABreakStopsPurchasesDepositsAndJoins)
{
    openFromMore("btn_gaming");
    snap("gaming-controls");
    tap("Take_Break");
    snap("break-introduction");
    tap("next");
    tap("dateContainer/2");
    snap("break-days");
    tap("startBreak");
    snap("break-confirmation");
    tap("breakStart");
    advance(2s);
    tap("Take_Break");
    EXPECT_EQ(frontScreen(), "ShowBreakTime");
    snap("break-running");
    pressBack();
    pressBack();

    tap("HomeBottomBar/home");
    tap("silver_Key_Purchase");
    tap("Buy_Key");
    EXPECT_EQ(frontScreen(), "ShowBreakTime");
    pressBack();
    pressBack();
    tryToDeposit();
    EXPECT_EQ(frontScreen(), "ShowBreakTime");
    pressBack();
    pressBack();
    for (const char* step : {"coontest", "matchesListContainer/1", "Level_Container/0/Join", "Button_Join"})
        tap(step);
    EXPECT_EQ(frontScreen(), "ShowBreakTime");
}

TEST_F(ServicesJourney, ADepositOverTheLimitIsRefused)
{
    openFromMore("btn_gaming");
    tap("btn_depositlimit");
    tap("change_btn");
    type("Hr24_InputField", "5000");
    type("day7_InputField", "20000");
    type("day30_inputField", "50000");
    snap("deposit-limit-form");
    tap("save_Change_btn");
    EXPECT_EQ(textOf("hr_24"), "₹5000");
    snap("deposit-limit");
    pressBack();
    pressBack();

    tryToDeposit();
    EXPECT_THAT(popupText().toStdString(), HasSubstr("limit"));
}

TEST_F(ServicesJourney, AnInvitationPrefillsTheCodeOnAnotherDevice)
{
    launchWithRealLinks();
    signIn();
    advance(2s);
    tap("HomeBottomBar/menu");
    tap("btn_invite");
    snap("refer-and-earn");
    tap("btn_referrals");
    snap("referrals");
    EXPECT_EQ(item("referContener").property("count"), 9);
    pressBack();
    tap("shareBtn");
    snap("share");
    tap("btn_copy");

    quit();
    phone.preferences.clear();
    phone.credentials.stored.clear();
    const QString page = fetch(phone.system.copied.section(u'\n', -1)).body;
    emit phone.system.linkReceived(QRegularExpression(R"(fantasyvornik://[^"]+)").match(page).captured());
    launchWithRealLinks();
    tap("Button_OpenSignUp");
    type("IF_signUp_mobileText", "9811122233");
    tap("ageValidationSignUp");
    tap("Button_SignUp");
    type("OTP_Inputfiled", lastOtp());
    tap("Button_Submit");
    EXPECT_EQ(textOf("IF_Refer_Code"), "VORNIK01");
}

TEST_F(ServicesJourney, ATicketIsFiledWithAPictureAndRepliedTo)
{
    openFromMore("btn_contact");
    snap("contact");
    tap("btn_support");
    tap("btn_chat_withus");
    type("messageInputField", "My last deposit has not reached my wallet.");
    offerPhoto(*this);
    pickPhoto(*this, "file_upload");
    advance(2s);
    snap("ticket-form");
    tap("submit");
    advance(2s);
    snap("tickets");
    EXPECT_THAT(texts("tickets/0"), Contains("My last deposit has not reached my wallet."));

    tap("tickets/0");
    type("inputmessage", "It was made this morning.");
    tap("btn_sent_message");
    advance(2s);
    EXPECT_THAT(texts("messages"), Contains("It was made this morning."));
    snap("ticket-thread");
    pressBack();
    tap("tabs/2");
    tap("tickets/0");
    snap("ticket-closed");
}

TEST_F(ServicesJourney, EveryInformationPageLoadsInTheRealWebView)
{
    phone.system.webView = QUrl("qrc:/desktop/WebPage.qml");
    openFromMore("btn_policies");
    snap("policies");
    for (const char* row : {"Privacy Policy", "Terms and Conditions", "Fair Play", "Legality", "Withdraw Terms",
                            "Disclaimer", "Refund and Cancellation"})
        expectPage(row, QString(row).section(u' ', 0, 0));
    pressBack();
    expectPage("How to Play", "How to");
    expectPage("Fantasy Points System", "Point");
    expectPage("FAQs", "Q");
    expectPage("About Us", "About");
}

TEST_F(ServicesJourney, TheAppEndsWhileAPageShowsInTheRealWebView)
{
    // Ending the app silences every view, the page's among them, whose browser engine builds objects of its own.
    phone.system.webView = QUrl("qrc:/desktop/WebPage.qml");
    openFromMore("btn_policies");
    tapText("Privacy Policy");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loadedTitle().isEmpty(); }, patienceMs));
    quit();
}

TEST_F(ServicesJourney, SoundsAreMutedAndTheTdsReportIsSaved)
{
    openFromMore("setting");
    tap("Tap_Sound");
    snap("settings");
    tap("Home_Sound");
    pressBack();
    snap("more");
    tap("btn_verify");
    EXPECT_EQ(frontScreen(), "VerifyAccount");
    pressBack();
    tap("tds_panel_btn");
    snap("tds-report");
    tap("btn_download");
    tap("Button_Yes");
    EXPECT_EQ(QDir(phone.system.downloadFolder()).entryList({"TDS_*.pdf"}).size(), 1);

    pressBack();
    tap("HomeBottomBar/home");
    EXPECT_TRUE(phone.audio.clickMuted && phone.audio.musicMuted);
}

TEST_F(ServicesJourney, TheProfileItsPictureAndThePasswordAreChanged)
{
    openAsDemo();
    advance(2s);
    const QImage oldPicture = core::Screen::game().user_Image;
    tap("btn_profile");
    snap("profile");
    const QString oldAddress = phone.preferences.text("user_Image");
    tap("btn_edit");
    addPhoto(*this, "uploadImage_btn");
    type("userName", "Asha R. Rao");
    snap("edit-profile");
    tap("update_btn");
    EXPECT_EQ(textOf("userName"), "Asha R. Rao");
    EXPECT_NE(phone.preferences.text("user_Image"), oldAddress);
    EXPECT_TRUE(item("player_Image").property("picture").value<QImage>() != oldPicture);

    advance(2s);
    tap("btn_edit");
    tap("channge_password_object");
    type("old_password", demoPassword);
    type("password", "Other@123");
    type("confirm_Password", "Other@123");
    snap("change-password");
    tap("Button_NewPassword");
    tap("Button_Yes");
    pressBack();
    tap("Button_Logout");
    advance(500ms);
    signIn(demoMobile, "Other@123");
    EXPECT_TRUE(isShown("HomeBottomBar"));
}

TEST_F(ServicesJourney, TheNextUserSeesNothingOfTheLastAndDeletesTheirAccount)
{
    openFromMore("setting");
    tap("Tap_Sound");
    pressBack();
    tap("Logout");
    signIn("9000000003");
    advance(2s);
    EXPECT_FALSE(phone.audio.clickMuted);
    tap("btn_profile");
    EXPECT_THAT(texts().filter("Asha") + phone.preferences.values.values().filter("Asha"), IsEmpty());
    snap("profile-unverified");
    pressBack();

    tap("HomeBottomBar/menu");
    tap("btn_gaming");
    tap("btn_deletemyaccount");
    snap("delete-account");
    tap("btn_paneldelete");
    snap("delete-account-question");
    tapText("Delete");
    snap("delete-account-done");
    tapText("Got It");
    keepWelcome = true;
    signIn("9000000003");
    EXPECT_NE(popupText(), "");
}

} // namespace
