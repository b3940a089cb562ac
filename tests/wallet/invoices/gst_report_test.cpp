/*
 * Drives the GST report through taps while a scripted server holds each request until the test
 * answers it. One helper sends the same dated query in both tests, which then check the rows, the
 * messages and the file saved by a download.
 */
#include "support/app_test.h"
#include "support/gst_report.h"

#include <QDir>

namespace {

class GstReportTest : public AppTest {
protected:
    void SetUp() override
    {
        openHome();
        openGstReport(*this);
    }

    ScriptedServer::Exchange askUntilToday()
    {
        // The test picks just the end date, yet the query also carries a start, 01-03-2026.
        tap("btn_todate");
        tap("DatePicker/ok");
        tap("btn_filter");
        return server.expectGet("users/gst-report?page = 1 & per_page = 10&from_date=01-03-2026&to_date=14-03-2026");
    }

    // The second invoice alone carries a date and a link, so row 1 offers a download and row 0
    // must not.
    static constexpr auto twoInvoices = R"({"status":1,"data":[{"Title":"Old","Amount":1180},
        {"Title":"New","Amount":99.5,"CreatedAt":"Monday","IsDownload":true,"DownloadLink":"https://api.test/7"}]})";
};

TEST_F(GstReportTest, KeepsItsRowsThroughAFailureAndStartsAfreshEachTime)
{
    askUntilToday().reply(twoInvoices);
    askUntilToday().reply(R"({"status":0,"message":"Not today."})");
    EXPECT_EQ(popupText(), "");
    EXPECT_THAT(texts("invoices/1"), ElementsAre("New", "Monday", "₹99.5"));

    pressBack();
    openGstReport(*this);
    EXPECT_TRUE(isShown("NoData"));
    tap("btn_filter");
    EXPECT_EQ(toastText(), "Please select to End Date.");
}

TEST_F(GstReportTest, SavesAnInvoiceThatTheServerOffersUnlessItsRowGoesFirst)
{
    askUntilToday().reply(twoInvoices);
    EXPECT_FALSE(isShown("invoices/0/download"));
    tap("invoices/1/download");
    const auto overtaken = server.expectGet("https://api.test/7");
    // A new reply replaces the rows, so the download begun from the old row 1 must be dropped,
    // even though the same invoices come back.
    askUntilToday().reply(twoInvoices);
    EXPECT_TRUE(overtaken.dropped());

    tap("invoices/1/download");
    // Named for the moment of the tap, which waited for the row that had just been made.
    const QString saved = clock.now().toString("'GST_'yyyyMMdd_HHmmss'.pdf'");
    server.expectGet("https://api.test/7").reply("%PDF");
    EXPECT_THAT(QDir(phone.system.downloadFolder()).entryList(QDir::Files), ElementsAre(saved));
    EXPECT_THAT(log, Contains("AndroidPath=" + phone.system.downloads.filePath(saved)));
}

} // namespace
