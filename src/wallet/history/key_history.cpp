#include "wallet/history/key_history.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "wallet/history/records.h"

namespace wallet {
namespace {

HistoryRow rowOf(const KeyDetailes& record)
{
    return {
        .tittle = record.short_message,
        .amount = QString::number(record.quantity) + (record.quantity == 1 ? " Key" : " Key(s)"),
        .debit = record.transaction_type == debitKind,
        .transactionId = record.transaction_id,
        .date = record.created_at,
        .hasDetails = record.show_contest,
        .contest = {record.ladder_id, record.listmatch_id, record.sport_type},
    };
}

} // namespace

KeyHistory::KeyHistory(const core::Context& context)
    : History(context, ServerConfig::KEY_KEYDATA_HISTORY, {"Join Key", "Key Refund", "Win Key", "Exit Key", "Buy Key"})
{
}

void KeyHistory::showDetails(int index)
{
    const HistoryRow* row = transactionContener.at(index);
    if (!row || !row->hasDetails)
        return;

    const WonContest contest = row->contest;
    if (contest.sport_type == core::cricketId || contest.sport_type == core::kabaddiId)
        game().l_currentSportType = contest.sport_type;
    game().MatchesStatus = core::Matches::Complete;
    winningContestkeyDetales_Panel.show();
    winningContestkeyDetales_Panel.WinningContestData(contest.ladder_id, contest.listmatch_id);
}

scene::Task KeyHistory::fetch(const QString& query)
{
    return start(ShowKeyHistory(api::get<KeyDetailesResponse>(query),
                                [](const KeyDetailesResponse& reply) { return ui::rowsOf(*reply.data, rowOf); }));
}

} // namespace wallet
