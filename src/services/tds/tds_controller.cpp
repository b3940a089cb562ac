#include "services/tds/tds_controller.h"

#include "core/server/api.h"
#include "core/server/download_pdf.h"
#include "core/util/formats.h"
#include "services/tds/records.h"

namespace services {
namespace {

constexpr auto selectedFyYear = "FY 2024-2025";

QString rupees(double amount)
{
    return "₹" + core::twoDecimals(amount);
}

Deduction rowOf(const TDSReport& entry)
{
    return {entry.CreatedAt, entry.Title, entry.OrderId, rupees(entry.Amount)};
}

} // namespace

Tdscontroller::Tdscontroller(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    financial_year.options = {selectedFyYear};
    btn_download.hide();
    btn_download.onClick([this, parent] {
        const scene::Task download = core::DownloadPDF(*parent, _downloadLink, core::reportPath(*this, "TDS_"));
        download.keep(btn_download.hold());
    });
    backRuns(btn_back, [this] { hide(); });
}

void Tdscontroller::onShow()
{
    const QString path = api::query(ServerConfig::KEY_TDS_REPORT, {"page = 1 & per_page = 10", selectedFyYear});
    start(api::get<TDSRepostResponse>(path).holding(loading()).silently().then(
        [this](const auto& reply) { showReport(*reply.data); }));
}

void Tdscontroller::showReport(const TDSReportData& report)
{
    total_deposit.text = rupees(report.TotalDeposit);
    total_withdrawal.text = rupees(report.TotalWithdraw);
    total_gst_paid.text = rupees(report.TotalTdsDeducted);
    total_gst_tobe_paid.text = rupees(report.TdsToBePaid);
    btn_download.visible = report.IsDownload;
    _downloadLink = report.DownloadLink;
    noData = report.TdsReport.empty();
    deductions.assign(ui::rowsOf(report.TdsReport, rowOf));
}

} // namespace services
