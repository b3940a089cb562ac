/*
 * Drives the screens behind the More tab by tapping, and checks what they show, request and hand
 * to the device. A tap comes first, then the expected request is taken and answered, and only then
 * is the screen examined, so the order of lines matters. The two derived fixtures open the
 * referral and support screens and answer their first request, so their tests begin on a loaded
 * screen. The list of waiting requests serves to prove that nothing further was asked.
 */
#include "more_test.h"
#include "support/photos.h"

#include <QUrlQuery>

namespace {

TEST_F(MoreTest, TheBackKeyClosesOnePageAtATimeAndAMissingLinkOpensNone)
{
    // Tapped before the test stores a link, so the front screen has to stay as it was.
    tapText("FAQs");
    EXPECT_EQ(frontScreen(), "MoreScreens");

    // Stored after SetUp has opened the tab, so the test passes only if the link is looked up when
    // the policy is opened, not when the tab is built.
    phone.preferences.setText("WebLinks", R"({"legality":"https://vornik.test/law"})");
    tap("btn_policies");
    tapText("Legality");
    EXPECT_EQ(item("webView").property("address").toString(), "https://vornik.test/law");
    // The first back closes the web page, the second Policies. The third finds the tab itself in
    // front and must leave it there.
    for (const char* front : {"Policies", "MoreScreens", "MoreScreens"}) {
        pressBack();
        EXPECT_EQ(frontScreen(), front);
    }
}

TEST_F(MoreTest, ContactOffersOnlyWhatTheServerTurnsOn)
{
    tap("btn_contact");
    // Email has an address but a status of "0", which hides it, and Twitter is absent altogether.
    // Mobile and Youtube come without a status and still get their buttons, so a missing status
    // does not hide an entry.
    server.expectGet("home/contact-us").reply(R"({"status":1,"data":{"Email":"a@b.in","EmailStatus":"0",
        "Mobile":"+91 80 1234","Youtube":"https://video.test/us"}})");
    EXPECT_FALSE(isShown("btn_email"));
    EXPECT_FALSE(isShown("btn_twitter"));
    tap("btn_call");
    tap("btn_youtube");
    // The spaces inside the number are dropped for dialling: "+91 80 1234" becomes
    // "tel:+91801234".
    EXPECT_THAT(phone.system.opened, ElementsAre("tel:+91801234", "https://video.test/us"));
}

TEST_F(MoreTest, TheTdsReportIsExactAndItsDownloadOutlastsIt)
{
    // The spaces around "=" and "&" belong to the expected address. Tidying them here would
    // describe a different request.
    constexpr auto path = "users/tds-report?page = 1 & per_page = 10&FY 2024-2025";
    tap("tds_panel_btn");
    // Nine significant digits show up a default six-digit format, which would print 1.23457e+06.
    // The reply has neither rows nor IsDownload, hence the empty notice and no button.
    server.expectGet(path).reply(R"({"status":1,"data":{"TotalDeposit":1234567.89}})");
    EXPECT_EQ(textOf("total_deposit"), "₹1234567.89");
    EXPECT_TRUE(isShown("NoData"));
    EXPECT_FALSE(isShown("btn_download"));

    pressBack();
    tap("tds_panel_btn");
    server.expectGet(path).reply(R"({"status":1,"data":{"IsDownload":true,"DownloadLink":"https://api.test/tds",
        "TdsReport":[{"Amount":30.5}]}})");
    EXPECT_EQ(textOf("deductions/0/amount"), "₹30.50");
    tap("btn_download");
    // Named for the moment of the tap, which waited for the button that had just appeared.
    const QString saved = clock.now().toString("'/TDS_'yyyyMMdd_HHmmss'.pdf'");
    // The page is closed while its download is unanswered. The reply that follows must still be
    // written to the folder, so the download cannot depend on the page.
    pressBack();
    server.expectGet("https://api.test/tds").reply("%PDF");
    EXPECT_TRUE(QFile::exists(phone.system.downloadFolder() + saved));
}

class ReferralTest : public MoreTest {
protected:
    void SetUp() override
    {
        // The base has to run first, because btn_invite is on the tab that it opens.
        MoreTest::SetUp();
        tap("btn_invite");
        server.expectGet("users/refer").reply(R"({"status":1,"data":{"ReferCode":"ABC12"}})");
    }

    static QString page(int number) { return QString("users/referrals?page=%1&per_page=4").arg(number); }
};

TEST_F(ReferralTest, TheInvitationCarriesTheCodeInItsTextAndItsLink)
{
    tap("refer_code_btn");
    EXPECT_EQ(phone.system.copied, "ABC12");
    EXPECT_EQ(toastText(), "Copied refer codeABC12");

    tap("shareBtn");
    tap("btn_mail");
    // value(0) gives an empty string when nothing was opened, so a failure shows as a mismatch
    // instead of stopping the run. The body is fully decoded because the default would leave its
    // line break percent-encoded.
    const QUrlQuery mail(QUrl(phone.system.opened.value(0)));
    EXPECT_EQ(mail.queryItemValue("subject"), "refer");
    EXPECT_EQ(mail.queryItemValue("body", QUrl::FullyDecoded),
              "Hello Friend! Get in on the fantasy sports action with FantasyVornik. Sign up using my referral code "
              "ABC12 for an exclusive bonus. Can't wait to compete with you!\nhttps://links.test/abc?code=ABC12");
    EXPECT_EQ(phone.links.created.at(0).second.controlParameters["$deeplink_path"], "referral/landingABC12");

    // Without a link there is nothing to share, and the tap must not lead away from the referral
    // screen.
    phone.links.error = "down";
    tap("shareBtn");
    EXPECT_EQ(frontScreen(), "Refer_Earn");
}

TEST_F(ReferralTest, PagesFollowOneAtATimeUntilOneIsEmpty)
{
    constexpr auto oneUser = R"({"status":1,"data":{"Total_Referral":2,"User":[{"TeamName":"Owls","Level":3}]}})";
    tap("btn_referrals");
    EXPECT_THAT(server.waiting(), ElementsAre("GET " + page(1)));
    server.expectGet(page(1)).reply(oneUser);
    // Page 1 had a user, so page 2 is asked for without a tap. Its refusal ends the chain until
    // the user asks again.
    server.expectGet(page(2)).reply(refused);
    tap("PopUpManager/Button_Close");
    EXPECT_THAT(server.waiting(), IsEmpty());

    tap("loadMore");
    // A refused page does not count as loaded, so the button repeats page 2 rather than going on
    // to 3. After it the two rows equal Total_Referral, yet page 3 is still requested: the missing
    // User list ends the paging, not the total. Row 1 below is the user from the second page.
    server.expectGet(page(2)).reply(oneUser);
    server.expectGet(page(3)).reply(R"({"status":1,"data":{"Total_Referral":2}})");
    EXPECT_THAT(server.waiting(), IsEmpty());
    EXPECT_THAT(texts("referContener/1"), Contains("Level: 3"));
}

class SupportTest : public MoreTest {
protected:
    void SetUp() override
    {
        MoreTest::SetUp();
        tap("btn_contact");
        tap("btn_support");
        server.expectGet("all-generated-ticket").reply(tickets);
    }

    int markedTab() { return item("tabs").property("control").value<ui::Choice*>()->index(); }

    // Row 0 is ticket 5 with "open" and row 1 is ticket 4 with "Open". The reply test uses both
    // rows, so their order and the difference in case matter.
    static constexpr auto tickets =
        R"({"status":1,"data":[{"ticket_id":5,"status":"open"},{"ticket_id":4,"status":"Open"}]})";
};

TEST_F(SupportTest, ATabIsMarkedOnceItsTicketsAreThere)
{
    tap("tabs/1");
    // A refusal leaves the mark on tab 0, where the listed tickets still belong, and raises no
    // popup.
    server.expectGet("all-generated-ticket?status=open").reply(refused);
    EXPECT_EQ(popupText(), "");
    EXPECT_EQ(markedTab(), 0);
    tap("tabs/2");
    // An empty list is a successful answer, so the mark moves even though there is nothing to
    // show.
    server.expectGet("all-generated-ticket?status=closed").reply(R"({"status":1,"data":[]})");
    EXPECT_EQ(markedTab(), 2);
    EXPECT_TRUE(isShown("NoData"));
    tap("tabs/0");
    // Going back to the first tab asks with a bare "?", unlike the first load in SetUp, which has
    // none.
    server.expectGet("all-generated-ticket?");
}

TEST_F(SupportTest, OnlyAnOpenTicketTakesAReplyAndItsThreadCanAlwaysBeLeft)
{
    tap("tickets/1");
    server.expectGet("all-ticket-messages-list?ticket_id=4").reply(R"({"status":1})");
    EXPECT_FALSE(isShown("inputmessage"));
    pressBack();
    // Leaving a thread reloads the list. That reload fails here, and the tap on tickets/0 shows
    // that the earlier rows survive it.
    server.expectGet("all-generated-ticket").dropConnection();

    tap("tickets/0");
    server.expectGet("all-ticket-messages-list?ticket_id=5").reply(R"({"status":1,"data":[{"message":"Help"}]})");
    tap("btn_sent_message");
    EXPECT_EQ(toastText(), "Please enter your message ");
    type("inputmessage", "Soon");
    tap("btn_sent_message");
    server.expectPost("support-ticket-messages", R"({"ticket_id":5,"message":"Soon"})")
        .reply(R"({"status":1,"data":{"message":"Soon"}})");
    // The loaded "Help" is message 0, so the reply takes place 1, and the field is emptied once
    // the server has accepted it.
    EXPECT_THAT(texts("messages/1"), Contains("Soon"));
    EXPECT_EQ(textOf("inputmessage"), "");
}

TEST_F(SupportTest, ATicketGoesToTheChosenDepartmentWithoutAPictureThatWasGivenUp)
{
    tap("btn_chat_withus");
    server.expectGet("get-department").reply(R"({"status":1,"data":[{"department_name":"Keys","department_value":3},
        {"department_name":"Cash","department_value":9}]})");
    tap("submit");
    EXPECT_EQ(toastText(), "Please wirte your issue.");
    choose("token_requestSelection", "Cash");
    type("messageInputField", "Late");
    offerPhoto(*this);
    pickPhoto(*this, "file_upload");
    EXPECT_EQ(textOf("file_upload"), "Image uploaded");
    // A picture that can no longer be read is refused, rather than the ticket going without it.
    QFile::remove(phone.gallery.picks);
    tap("submit");
    EXPECT_EQ(toastText(), "Please select a valid image format.");
    EXPECT_THAT(server.waiting(), Not(Contains("POST support-ticket")));
    advance(2s);
    // With no file on offer the second pick gives up the picture, so the ticket may now go, with
    // an empty attachment.
    phone.gallery.picks.clear();
    pickPhoto(*this, "file_upload");

    tap("submit");
    // The department travels as its value, not its name, and as text: Cash has the number 9 and is
    // sent as "9".
    server.expectPost("support-ticket",
                      R"({"title":"","subject":"","description":"Late","department_id":"9","attachment":"",)"
                      R"("contest_id":""})");
}

} // namespace
