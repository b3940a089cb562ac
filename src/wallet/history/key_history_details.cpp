#include "wallet/history/key_history_details.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "teambuilder/screens.h"

namespace wallet {

KeyHistoryDetails::KeyHistoryDetails(core::Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    backRuns(btn_back, [this] { hide(); });
}

void KeyHistoryDetails::WinningContestData(int ladder_ID, int matche_ID)
{
    endTasks();
    winningContestDetailsContainer.clear();
    _contests.clear();
    const QString path = api::path(ServerConfig::KEY_KEY_WIN_CONTEST_DETAILW_REQUEST, matche_ID, ladder_ID);
    start(api::get<core::JoinedContestDetailsResponse>(api::query(path, {"page=1", "per_page=10"}))
              .holding(winningContestDetailsContainer)
              .then([this](const auto& reply) {
                  std::vector<WonContestRow> rows;
                  for (const core::JoinedContestDetailsResponseData& contest : *reply.data)
                      rows.push_back(SetDetails(contest, _contests.emplace_back()));
                  winningContestDetailsContainer.assign(std::move(rows));
              }));
}

WonContestRow KeyHistoryDetails::SetDetails(const core::JoinedContestDetailsResponseData& contest, Contest& kept) const
{
    WonContestRow row{.userPicture = game().user_Image};
    for (const core::JoinedContestUserResponseData& entry : contest.ContestUsers) {
        const Side side{entry.Jointeam.ID, entry.Points};
        const QString number = "T" + QString::number(entry.Jointeam.teamnumber);
        const QString points = core::shortest(entry.Points);
        const QString rank = QString::number(entry.Rank);
        if (entry.Self) {
            kept.sides[0] = side;
            row.userTeam = entry.User.team_name;
            row.userNumber = number;
            row.userPoints = points;
            row.userRank = rank;
        } else {
            kept.sides[1] = side;
            kept.opponentImage = entry.User.image;
            row.opponentTeam = entry.User.team_name;
            row.opponentNumber = number;
            row.opponentPoints = points;
            row.opponentRank = rank;
            row.opponentImage = entry.User.image;
        }
    }
    row.comparable = kept.sides[0].joinId != 0 && kept.sides[1].joinId != 0;
    return row;
}

void KeyHistoryDetails::TeamPreview(int index, int side)
{
    if (!winningContestDetailsContainer.at(index) || side < 0 || side > 1)
        return;
    const Side& team = _contests[index].sides[side];
    if (team.joinId != 0)
        teambuilder::preview().OpenSaved(*this, team.joinId, team.points, teambuilder::Preview::Access::ReadOnly);
}

void KeyHistoryDetails::TeamCompare(int index)
{
    const WonContestRow* row = winningContestDetailsContainer.at(index);
    if (!row || !row->comparable)
        return;
    const Contest& contest = _contests[index];
    const QString path = game().l_currentSportType == core::cricketId ? ServerConfig::KEY_COMPARE_TEAM_REQUEST
                                                                      : ServerConfig::KEY_COMPARE_KABADDI_TEAM_REQUEST;
    start(
        api::post<core::TeamsResponse>(path, core::CompareTeamRequest{contest.sides[0].joinId, contest.sides[1].joinId})
            .readsOnly()
            .needingData()
            .holding(loading())
            .then([this, image = contest.opponentImage](const auto& reply) {
                emit comparisonArrived(*reply.data, image);
            }));
}

} // namespace wallet
