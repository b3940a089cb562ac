#include "wallet/invoices/billing_controller.h"

#include "core/server/api.h"
#include "core/server/download_pdf.h"
#include "core/util/formats.h"
#include "wallet/invoices/records.h"

namespace wallet {
namespace {

Invoice rowOf(const BillReportData& record)
{
    return {record.CreatedAt, record.Title, "₹" + core::shortest(record.Amount), record.IsDownload,
            record.DownloadLink};
}

} // namespace

Billingcontroller::Billingcontroller(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    btn_filter.onClick([this] { Filter_Data(); });
    backRuns(btn_back, [this] { hide(); });
}

void Billingcontroller::onShow()
{
    const QDate today = clock().now().date();
    _dates.reset({today.year(), today.month(), 1});
    invoices.clear();
}

void Billingcontroller::Filter_Data()
{
    if (btn_fromdate.text().isEmpty())
        return redToast("Please select from date from calendar.");
    if (btn_todate.text().isEmpty())
        return redToast("Please select to End Date.");

    const QStringList query = QStringList{"page = 1 & per_page = 10"} + _dates.parameters();
    start(api::get<BillReportresponse>(api::query(ServerConfig::KEY_BILL_REPORT, query))
              .holding(loading())
              .silently()
              .then([this](const auto& reply) {
                  // Downloads end with the rows that started them.
                  endTasks();
                  invoices.clear();
                  invoices.append(ui::rowsOf(*reply.data, rowOf));
              }));
}

void Billingcontroller::download(int index)
{
    const Invoice* invoice = invoices.at(index);
    if (!invoice)
        return;
    const QString path = core::reportPath(*this, "GST_");
    qDebug().noquote() << "AndroidPath=" + path;
    core::DownloadPDF(*this, invoice->link, path);
}

} // namespace wallet
