#include "lobby/contests/joined_contest_list.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "lobby/live/compare_team.h"
#include "teambuilder/screens.h"

namespace lobby {
namespace {

constexpr int pageSize = 10;

/// `Status` of a contest that waits for an opponent.
constexpr int awaitingOpponent = 1;

ContestSide sideOf(const core::JoinedContestUserResponseData* entry)
{
    if (!entry)
        return {};
    return {
        .present = true,
        .team_Name = entry->User.team_name,
        .team_Number = "T" + QString::number(entry->Jointeam.teamnumber),
        .point = core::shortest(entry->Points),
        .rank = QString("Rank %1").arg(entry->Rank),
        .winner = entry->is_win,
        .image = entry->User.image,
    };
}

JoinedContestDetailsPrefab cardOf(const core::JoinedContestDetailsResponseData& contest)
{
    const bool hasUsers = !contest.ContestUsers.empty();
    return {
        .own = sideOf(entryOf(contest, true)),
        .opponent = sideOf(entryOf(contest, false)),
        .ownImage = core::Screen::game().user_Image,
        .switchable = contest.IsSwitchTeam,
        .waiting = contest.Status == awaitingOpponent,
        .comparable = !contest.IsSwitchTeam && hasUsers,
        .notice = false,
    };
}

} // namespace

const core::JoinedContestUserResponseData* entryOf(const core::JoinedContestDetailsResponseData& contest, bool own)
{
    const auto found = std::ranges::find(contest.ContestUsers, own, &core::JoinedContestUserResponseData::Self);
    return found == contest.ContestUsers.end() ? nullptr : &*found;
}

JoinedContestList::JoinedContestList(Screen* parent)
    : Screen(parent, core::Layer::Embedded)
{
}

void JoinedContestList::JoinedContestListRequest()
{
    forgetLevels();
    joinedContestListContainer.clear();
    No_Data.hide();
    auto request =
        api::get<JoinedContestListResponse>(api::path(ServerConfig::KEY_JOINED_CONTEST_LIST_REQUEST, game().matche_ID));
    request.holding(joinedContestListContainer).then([this](const auto& reply) {
        forgetLevels();
        for (const JoinedContestListResponseData& level : *reply.data)
            _levels.push_back({level});
        for (int row = 0; row < int(_levels.size()); ++row)
            redraw(row);
        No_Data.visible = _levels.empty();
    });
    if (isloading)
        request.holding(loading());
    _request.end();
    _request = start(std::move(request));
}

void JoinedContestList::JoinedContestDetailsRequest(int row)
{
    if (!joinedContestListContainer.at(row))
        return;
    if (joinedContestListContainer.at(row)->isActive)
        return collapse(row);
    requestPage(row, 1);
}

void JoinedContestList::LoadMore(int row)
{
    if (joinedContestListContainer.at(row))
        requestPage(row, _levels[row].currentPage + 1);
}

void JoinedContestList::TeamPreview(int row, int card, bool opponent)
{
    const auto* contest = contestAt(row, card);
    if (!contest)
        return;
    if (opponent && contest->IsSwitchTeam) {
        JoinedContestListPrefab shown = *joinedContestListContainer.at(row);
        shown.cards[card].notice = true;
        joinedContestListContainer.set(row, shown);
        _levels[row].notice = after(3s, [this, row] { redraw(row); });
        return;
    }
    const auto* entry = entryOf(*contest, !opponent);
    if (!entry)
        return;
    teambuilder::preview().OpenSaved(*this, entry->Jointeam.ID, entry->Points, teambuilder::Preview::Access::ReadOnly);
}

void JoinedContestList::TeamCompare(int row, int card)
{
    const auto* contest = contestAt(row, card);
    if (!contest || contest->ContestUsers.empty())
        return;
    const auto* own = entryOf(*contest, true);
    const auto* opponent = entryOf(*contest, false);
    const core::CompareTeamRequest request{own ? own->Jointeam.ID : 0, opponent ? opponent->Jointeam.ID : 0};
    const QString opponentImage = opponent ? opponent->User.image : QString();
    const auto path = game().l_currentSportType == core::cricketId ? ServerConfig::KEY_COMPARE_TEAM_REQUEST
                                                                   : ServerConfig::KEY_COMPARE_KABADDI_TEAM_REQUEST;
    start(api::post<core::TeamsResponse>(path, request)
              .readsOnly()
              .holding(loading())
              .then([opponentImage](const auto& reply) {
                  CompareTeam::instance->CompareTeamData(*reply.data, opponentImage);
              }));
}

void JoinedContestList::Switch_Team(int row, int card)
{
    const auto* contest = contestAt(row, card);
    const auto* own = contest ? entryOf(*contest, true) : nullptr;
    if (!own || !contest->IsSwitchTeam)
        return;
    game().Switch_Team_ID = own->jointeam_id;
    game().Contest_Team = core::Switch_Join::switch_Team;
    collapse(row);
    emit switchAsked();
}

void JoinedContestList::Help(int row, int card)
{
    const auto* contest = contestAt(row, card);
    if (contest && !contest->ContestUsers.empty())
        helpPanel.open(contest->ContestUsers.front().contest_id);
}

void JoinedContestList::onShow()
{
    isloading = true;
    if (game().MatchesStatus == core::Matches::Live) {
        every(20s, [this] {
            isloading = false;
            emit liveScoreWanted();
        });
    }
    JoinedContestListRequest();
}

void JoinedContestList::requestPage(int row, int page)
{
    const QString path = api::query(
        api::path(ServerConfig::KEY_JOINED_CONTEST_DETAILW_REQUEST, game().matche_ID, _levels[row].record.LadderId),
        {"page=" + QString::number(page), QString("per_page=%1").arg(pageSize)});
    Level& level = _levels[row];
    level.request.end();
    level.request = start(api::get<core::JoinedContestDetailsResponse>(path).then(
        [this, row, page](const auto& reply) { showContests(row, page, *reply.data); }));
}

void JoinedContestList::showContests(int row, int page,
                                     const std::vector<core::JoinedContestDetailsResponseData>& contests)
{
    Level& level = _levels[row];
    if (page == 1)
        level.contests.clear();
    // A later page that failed is asked for again on the next tap.
    level.currentPage = page;
    level.contests.insert(level.contests.end(), contests.begin(), contests.end());
    JoinedContestListPrefab shown = *joinedContestListContainer.at(row);
    shown.isActive = true;
    shown.hasMore = contests.size() == pageSize;
    shown.cards = ui::rowsOf(level.contests, cardOf);
    joinedContestListContainer.set(row, shown);
}

void JoinedContestList::forgetLevels()
{
    // What a level still awaits would otherwise land on the level that takes its place.
    for (const Level& level : _levels) {
        level.request.end();
        level.notice.end();
    }
    _levels.clear();
}

void JoinedContestList::collapse(int row)
{
    Level& level = _levels[row];
    level.request.end();
    level.contests.clear();
    level.currentPage = 1;
    redraw(row);
}

void JoinedContestList::redraw(int row)
{
    const Level& level = _levels[row];
    const JoinedContestListResponseData& record = level.record;
    JoinedContestListPrefab shown{
        .title = record.Title,
        .totalContest = QString("%1 Contest").arg(record.TotalContest),
        .team = QString("%1 Team").arg(record.TotalTeams),
        .keyName = QString("Level %1").arg(record.LadderId),
        .keyGroup = int(core::keyGroupOf(record.LadderId)),
        .isActive = false,
        .cards = {},
        .hasMore = false,
    };
    if (const auto* drawn = joinedContestListContainer.at(row); drawn && drawn->isActive && !level.contests.empty()) {
        shown.isActive = true;
        shown.hasMore = drawn->hasMore;
        shown.cards = ui::rowsOf(level.contests, cardOf);
    }
    if (row < joinedContestListContainer.count())
        joinedContestListContainer.set(row, shown);
    else
        joinedContestListContainer.append({shown});
}

const core::JoinedContestDetailsResponseData* JoinedContestList::contestAt(int row, int card) const
{
    if (!joinedContestListContainer.at(row) || card < 0 || card >= int(_levels[row].contests.size()))
        return nullptr;
    return &_levels[row].contests[card];
}

} // namespace lobby
