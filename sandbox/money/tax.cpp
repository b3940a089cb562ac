/*
 * Works out the TDS on withdrawals, and serves the TDS report and the GST invoices both as JSON
 * lists and as PDFs. No totals are stored: they are summed from the transactions table on each
 * call. The JSON and PDF forms of the TDS report share tdsReportOf, which in turn asks
 * tdsOnWithdrawing what emptying the winnings would cost.
 */
#include "money/tax.h"

#include "accounts/users.h"
#include "money/pdf.h"
#include "money/wallet.h"
#include "routes.h"

namespace sandbox {
namespace {

constexpr int addCash = static_cast<int>(MoneyKind::AddCash);
constexpr int withdrawal = static_cast<int>(MoneyKind::Withdrawal);

// The tax column holds GST on deposits as well, so the kind has to be part of the condition.
// Without any withdrawal the SUM is NULL, which toLongLong turns into 0.
Paise tdsDeducted(const World& world, int userId)
{
    return world.db.value("SELECT SUM(tax) FROM transactions WHERE user_id = ? AND kind = ?", {userId, withdrawal})
        .toLongLong();
}

struct TdsReport {
    Paise deposited;
    Paise withdrawn;
    Paise deducted;
    /// What withdrawing all the winnings would cost.
    Paise toBePaid;
    QList<Row> deductions;
};

// The app always names the same financial year, so the report covers the account's whole life.
TdsReport tdsReportOf(const World& world, int userId)
{
    // These values fill TdsReport by position. The first four share one type, so the compiler
    // would not notice if two of them were swapped.
    return {
        totalMoved(world, userId, MoneyKind::AddCash),
        totalMoved(world, userId, MoneyKind::Withdrawal),
        tdsDeducted(world, userId),
        tdsOnWithdrawing(world, userId, balancesOf(world, userId).winning),
        world.db.rows("SELECT * FROM transactions WHERE user_id = ? AND kind = ? AND tax > 0 ORDER BY id DESC",
                      {userId, withdrawal}),
    };
}

Reply showTdsReport(const Call& call)
{
    const Page page = call.page(10);
    const TdsReport report = tdsReportOf(call, call.userId);
    const auto describe = [](const Row& row) {
        // Withdrawals are stored as negative changes, so the amount is negated for the title.
        return QJsonObject{
            {"Title", "TDS on withdrawal of " + readableMoney(-amountOf(row))},
            {"OrderId", referenceOf(row)},
            {"Amount", inRupees(row.paise("tax"))},
            {"CreatedAt", readableTime(row.time("created_at"))},
        };
    };
    // The totals cover the whole history, while the deductions are cut down to the requested page.
    // Past the last page, mid gives an empty list.
    return answer(QJsonObject{
        {"TotalDeposit", inRupees(report.deposited)},
        {"TotalWithdraw", inRupees(report.withdrawn)},
        {"TotalTdsDeducted", inRupees(report.deducted)},
        {"TdsToBePaid", inRupees(report.toBePaid)},
        {"TdsReport", jsonList(report.deductions.mid(page.offset(), page.size), describe)},
        {"IsDownload", report.deposited > 0 || report.withdrawn > 0},
        {"DownloadLink", call.url("/documents/tds")},
    });
}

Reply printTdsReport(const Call& call)
{
    const TdsReport report = tdsReportOf(call, call.userId);
    PdfLines lines = {
        {"Player", loadUser(call, call.userId).name},           {"Total deposits", readableMoney(report.deposited)},
        {"Total withdrawals", readableMoney(report.withdrawn)}, {"TDS deducted", readableMoney(report.deducted)},
        {"TDS to be paid", readableMoney(report.toBePaid)},
    };
    for (const Row& row : report.deductions)
        lines.append({referenceOf(row) + ", " + readableTime(row.time("created_at")), readableMoney(row.paise("tax"))});
    return pdf("TDS report", lines);
}

Reply listInvoices(const Call& call)
{
    const Page page = call.page(10);
    const Period period = call.period();
    const QList<Row> deposits =
        call.db.rows("SELECT * FROM transactions WHERE user_id = ? AND kind = ? AND created_at BETWEEN ? AND ? "
                     "ORDER BY id DESC LIMIT ? OFFSET ?",
                     {call.userId, addCash, period.from, period.until, page.size, page.offset()});
    return answer(jsonList(deposits, [&](const Row& row) {
        return QJsonObject{
            {"Title", "Invoice " + referenceOf(row)},
            {"Amount", inRupees(amountOf(row))},
            {"CreatedAt", readableTime(row.time("created_at"))},
            {"IsDownload", true},
            {"DownloadLink", call.url("/documents/gst/" + row.text("id"))},
        };
    }));
}

Reply printInvoice(const Call& call)
{
    // The user and the kind are part of the lookup, so the id of someone else's deposit, or of a
    // withdrawal, ends in the same refusal as an unknown id.
    const Row row =
        call.db.rowOr("Invoice not found.", "SELECT * FROM transactions WHERE id = ? AND user_id = ? AND kind = ?",
                      {call.id(0), call.userId, addCash});
    // The stored amount already includes the tax. A deposit of 128 rupees with 28 of tax is shown
    // as a taxable value of 100 and a total of 128.
    return pdf("GST invoice",
               {
                   {"Invoice", referenceOf(row)},
                   {"Date", readableTime(row.time("created_at"))},
                   {"Billed to", loadUser(call, call.userId).name},
                   {"Taxable value", readableMoney(amountOf(row) - row.paise("tax"))},
                   {QString("GST at %1%").arg(gstPercent), readableMoney(row.paise("tax"))},
                   {"Total", readableMoney(amountOf(row))},
               });
}

} // namespace

// Taxes the net winnings as they would stand after this withdrawal, then takes off what was
// deducted before. With 1000 rupees deposited, 800 withdrawn untaxed and 700 asked for, the net is
// 500 and the TDS 150. A further 100 makes the net 600 and the tax 180, of which 30 is still due.
// Call it before the withdrawal is recorded, or the amount counts twice. The result is never
// negative, so later deposits bring no refund.
Paise tdsOnWithdrawing(const World& world, int userId, Paise amount)
{
    const Paise netWinnings =
        totalMoved(world, userId, MoneyKind::Withdrawal) + amount - totalMoved(world, userId, MoneyKind::AddCash);
    return std::max<Paise>(0, netWinnings * tdsPercent / 100 - tdsDeducted(world, userId));
}

// The download links built above end in these document paths, so change them together.
void addTaxRoutes(Router& router)
{
    router.api.get("users/tds-report", showTdsReport);
    router.api.get("users/gst-report", listInvoices);
    router.documents.get("tds", printTdsReport);
    router.documents.get("gst/{}", printInvoice);
}

} // namespace sandbox
