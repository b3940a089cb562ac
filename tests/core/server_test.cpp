#include "core/server/api.h"
#include "core/server/download_pdf.h"
#include "screen_fixture.h"

#include <QDir>

namespace {

class ServerTest : public ScreenTest {
protected:
    template <class Request>
    void ask(Request&& request)
    {
        outcome.clear();
        screen().start(request.holding(core::Screen::loading())
                           .holding(screen().accept_btn)
                           .then([this](const auto&) { outcome = "success"; })
                           .onBreak([this](const auto&) { outcome = "break"; })
                           .orElse([this](const QString& message) { outcome = message; }));
        settle();
    }

    QString outcome;
};

TEST_F(ServerTest, SendsTheCommonHeadersInOrder)
{
    ask(api::remove<core::Acknowledgement>(api::path("things", 0, "x")).onSupportServer());
    const auto request = server.expectDelete("things/0/x").request();

    EXPECT_EQ(request.url, "https://support.test/api/things/0/x");
    using Header = std::pair<QByteArray, QByteArray>;
    EXPECT_THAT(request.headers,
                ElementsAre(Header("Content-Type", "application/json"), Header("Accept", "application/json"),
                            Header("AppVersion", "1.0.0"), Header("Authorization", "Bearer secret-token")));
}

TEST_F(ServerTest, OnlyTheNumberOneIsASuccessAndOnlyAPostKnowsABreak)
{
    constexpr auto unexpected = "An unexpected error occurred. Please try again.";
    for (const auto& [body, expected] : {std::pair(R"({"status":1.0})", "success"),
                                         {R"({"status":10})", "break"},
                                         {R"({"status":"1","message":"No"})", "No"},
                                         {R"({"status":true,"message":""})", unexpected}}) {
        ask(api::post<core::Acknowledgement>("x"));
        server.expectPost("x", "").reply(body);
        EXPECT_EQ(outcome, expected) << body;
    }

    ask(api::remove<core::Acknowledgement>("x"));
    server.expectDelete("x").reply(R"({"status":10,"message":"On a break"})");
    EXPECT_EQ(outcome, "On a break");
}

TEST_F(ServerTest, SendsNothingWhileOffline)
{
    server.online = false;
    ask(api::post<core::Acknowledgement>("x"));

    EXPECT_THAT(server.waiting(), IsEmpty());
    EXPECT_EQ(popupText(), " No internet connection available");
    tap("Button_Close");
    EXPECT_TRUE(canTap("accept_btn"));
    EXPECT_EQ(outcome, "");
}

TEST_F(ServerTest, LeavingAScreenEndsItsRequestAndGivesEverythingBack)
{
    ask(api::get<core::Acknowledgement>("x"));
    const auto request = server.expectGet("x");
    pressBack();

    EXPECT_TRUE(request.dropped());
    EXPECT_FALSE(isLoading());
    screen().show();
    settle();
    EXPECT_TRUE(canTap("accept_btn"));
}

TEST_F(ServerTest, MaintenanceCountsDownByTheDeviceAndEndsInARestart)
{
    ask(api::get<core::Acknowledgement>("x"));
    server.expectGet("x").replyWith(503, R"({"message":"Maintenance Mode","data":
        {"current_time":"2026-03-14 10:20:00","upcoming_online_time":"2026-03-15 12:24:05"}})");
    const auto shown = [this] { return textOf("m_hoursText") + ':' + textOf("m_minText") + ':' + textOf("m_secText"); };
    EXPECT_EQ(shown(), "2:4:5");
    advance(1s);
    EXPECT_EQ(shown(), "2:0:4");
    EXPECT_FALSE(isShown("m_restartAppButton"));

    clock.start = clock.start.addDays(2);
    advance(1s);
    EXPECT_TRUE(sees("Maintenance has ended. Please restart the app."));
    tap("m_restartAppButton");
    EXPECT_THAT(server.waiting(), ElementsAre("GET home/common"));
}

TEST_F(ServerTest, AReportGetsTheTokenOnlyFromOurOwnServers)
{
    const QString path = core::reportPath(screen(), "GST_");
    for (const QString link :
         {"https://api.test.evil.test/a.pdf", "http://api.test/a.pdf", "https://api.test:8443/a.pdf"}) {
        core::DownloadPDF(screen(), link, path);
        const auto request = server.expectGet(link);
        EXPECT_THAT(request.request().headers, IsEmpty());
        request.replyWith(401, "{}");
    }
    EXPECT_EQ(popupText(), "");
    EXPECT_TRUE(QDir(phone.system.downloadFolder()).isEmpty());
    EXPECT_TRUE(phone.crashReports.reports.value(0).startsWith("Failed to download PDF: "));

    core::DownloadPDF(screen(), "https://api.test/a.pdf", path);
    const auto request = server.expectGet("https://api.test/a.pdf");
    EXPECT_EQ(request.header("Authorization"), "Bearer secret-token");
    request.reply("%PDF");
    EXPECT_EQ(popupText(), "Your file has been downloaded and stored in downloads folder");
    EXPECT_EQ(QFileInfo(phone.system.downloads.filePath("GST_20260314_102400.pdf")).size(), 4);
}

} // namespace
