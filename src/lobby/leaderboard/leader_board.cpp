#include "lobby/leaderboard/leader_board.h"

#include "core/server/api.h"
#include "core/state/preference_keys.h"

#include <span>

namespace lobby {
namespace {

constexpr std::size_t podiumPlaces = 3;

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

struct Standings {
    std::vector<StandingRow> podium;
    std::vector<StandingRow> rest;
};

Standings standingsOf(const std::vector<LeaderboardResponseData>& entries, int ownId)
{
    const auto row = [ownId](const LeaderboardResponseData& entry) { return rowOf(entry, ownId); };
    const std::span all(entries);
    const auto places = std::min<std::size_t>(podiumPlaces, all.size());
    return {ui::rowsOf(all.first(places), row), ui::rowsOf(all.subspan(places), row)};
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
    const int ownId = preferences().number(PreferenceKeys::UserId);
    start(api::post<LeaderboardResponse>(ServerConfig::PLAYER_LEADERBOARD_REQUEST, LeaderBaordIdRequest{id})
              .readsOnly()
              .holding(loading())
              .holding(podium)
              .then([ownId](const LeaderboardResponse& reply) { return standingsOf(*reply.data, ownId); },
                    [this](Standings& standings) {
                        podium.assign(std::move(standings.podium));
                        m_leaderboardContainer.assign(std::move(standings.rest));
                    }));
}

void LeaderBoard::OnBreakDownPrizeChanged()
{
    if (!m_webViewUrl.isEmpty())
        PageOpen.Open("Leaderboard Prize Breakup", m_webViewUrl);
}

} // namespace lobby
