#include "lobby/leaderboard/leader_board.h"

#include "core/server/api.h"
#include "core/state/preference_keys.h"

namespace lobby {
namespace {

constexpr qsizetype podiumPlaces = 3;

StandingRow rowOf(const LeaderboardResponseData& entry, int ownId)
{
    const bool ranked = entry.lineup > 0;
    return {
        .teamName = entry.team_name,
        .points = QString("%1 pts").arg(entry.earn_points),
        .rank = ranked ? QString("#%1").arg(entry.lineup) : "Rank Not Available",
        .ranked = ranked,
        .own = entry.user_id == ownId,
        .portrait = entry.image,
    };
}

} // namespace

LeaderBoard::LeaderBoard(core::Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    m_dropDown.onChoose([this](int index) { select(index); });
    m_prizeBreakDown.onClick([this] { OnBreakDownPrizeChanged(); });
    backRuns(m_backButton, [this] {
        hide();
        emit closed();
    });
}

void LeaderBoard::Open(std::vector<LeaderboardListResponseData> list)
{
    leaderboardItems = std::move(list);
    QStringList names;
    for (const auto& item : leaderboardItems)
        names.append(item.name);
    m_dropDown.options = names;
    m_dropDown.index = 0;
    show();
    select(0);
}

void LeaderBoard::select(int index)
{
    if (index < 0 || index >= std::ssize(leaderboardItems))
        return;
    m_webViewUrl = leaderboardItems[index].prize_url;
    LeaderBoardRequestData(leaderboardItems[index].id);
}

void LeaderBoard::LeaderBoardRequestData(int id)
{
    endTasks();
    podium.clear();
    m_leaderboardContainer.clear();
    start(api::post<LeaderboardResponse>(ServerConfig::PLAYER_LEADERBOARD_REQUEST, LeaderBaordIdRequest{id})
              .readsOnly()
              .holding(loading())
              .holding(podium)
              .then([this](const auto& reply) {
                  const auto& entries = *reply.data;
                  const auto rest = entries.begin() + std::min<qsizetype>(podiumPlaces, std::ssize(entries));
                  showStandings(podium, {entries.begin(), rest});
                  showStandings(m_leaderboardContainer, {rest, entries.end()});
              }));
}

void LeaderBoard::showStandings(ui::List<StandingRow>& list, const std::vector<LeaderboardResponseData>& entries)
{
    const int ownId = preferences().number(PreferenceKeys::UserId);
    list.assign(ui::rowsOf(entries, [ownId](const auto& entry) { return rowOf(entry, ownId); }));
}

void LeaderBoard::OnBreakDownPrizeChanged()
{
    if (!m_webViewUrl.isEmpty())
        PageOpen.Open("Leaderboard Prize Breakup", m_webViewUrl);
}

} // namespace lobby
