#include "wallet/history/transaction_history.h"

#include "core/server/api.h"
#include "core/util/formats.h"
#include "wallet/history/records.h"

namespace wallet {
namespace {

HistoryRow rowOf(const TransictionDetailes& record)
{
    const bool debit = record.types == debitKind;
    const QString amount = "₹" + core::shortest(record.amount);
    return {
        .tittle = record.description,
        .amount = (debit ? "- " : "+ ") + amount,
        .debit = debit,
        .transactionId = record.order_id,
        .date = record.created_at,
        .hasDetails = true,
        .plainAmount = amount,
    };
}

} // namespace

// The server's name for the last type does begin with a blank.
TransactionHistory::TransactionHistory(const core::Context& context)
    : History(context, ServerConfig::KEY_TRANSACTION_HISTORY, {"Buy Key", "Add Cash", "Withdraw Amount", " Exit Key"})
{
}

void TransactionHistory::showDetails(int index)
{
    if (const HistoryRow* shown = transactionContener.at(index)) {
        HistoryRow row = *shown;
        row.expanded = !row.expanded;
        transactionContener.set(index, std::move(row));
    }
}

void TransactionHistory::copyId(int index)
{
    if (const HistoryRow* row = transactionContener.at(index)) {
        device().system.setClipboard(row->transactionId);
        greenToast("Copied Transaction-ID:" + row->transactionId);
    }
}

scene::Task TransactionHistory::fetch(const QString& query)
{
    return start(
        ShowKeyHistory(api::get<TransictionDetailesResponse>(query),
                       [](const TransictionDetailesResponse& reply) { return ui::rowsOf(*reply.data, rowOf); }));
}

} // namespace wallet
