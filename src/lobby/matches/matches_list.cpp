#include "lobby/matches/matches_list.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "teambuilder/rules/sport.h"

namespace lobby {
namespace {

using core::Matches;

constexpr int pageRecord = 15;

struct SportTypeListResponseData {
    int SportId = 0;
    QString Name = {};
    QString Icon = {};
};
BOOST_DESCRIBE_STRUCT(SportTypeListResponseData, (), (SportId, Name, Icon))

using SportTypeListResponse = core::AnyCaseEnvelope<std::vector<SportTypeListResponseData>>;

struct StatusTab {
    const char* path;
    const char* emptyText;
};
constexpr std::array<StatusTab, 3> statusTabs{{
    {ServerConfig::KEY_UPCOMMING_MATCH_LIST_REQUEST, "You haven't joined any upcoming contests."},
    {ServerConfig::KEY_LIVE_MATCH_LIST_REQUEST, "You haven't joined any live contests."},
    {ServerConfig::KEY_CPMPLETED_MATCH_LIST_REQUEST, "You haven't played any contests yet."},
}};

void select(core::GameManager& game, const core::MatchesListData& match, Matches stage)
{
    game.matche_ID = match.ID;
    game.matchkey = match.Matchkey;
    game.myTeam_Count = match.TotalTeams;
    game.Joined_Team_ID = match.TeamId;
    game.teamA_Name = match.TeamOne.short_name;
    game.teamB_Name = match.TeamTwo.short_name;
    game.teamA_Logo = match.TeamOne.logo;
    game.teamB_Logo = match.TeamTwo.logo;
    game.MatchesStatus = stage;
    game.OncontestClick = true;
    game.gotoContestScreen = stage == Matches::Upcoming;
    game.Playing11Status = stage == Matches::Upcoming && match.Playing11Status == 1;
}

/// What the list keeps of a match once its row is made: what opening it and counting down to it read. A list of
/// thousands would otherwise hold every field of every reply.
core::MatchesListData keptOf(const core::MatchesListData& match)
{
    core::MatchesListData kept;
    kept.ID = match.ID;
    kept.Matchkey = match.Matchkey;
    kept.TotalTeams = match.TotalTeams;
    kept.TeamId = match.TeamId;
    kept.TeamOne.short_name = match.TeamOne.short_name;
    kept.TeamOne.logo = match.TeamOne.logo;
    kept.TeamTwo.short_name = match.TeamTwo.short_name;
    kept.TeamTwo.logo = match.TeamTwo.logo;
    kept.Status = match.Status;
    kept.Playing11Status = match.Playing11Status;
    kept.StartDate = match.StartDate;
    return kept;
}

} // namespace

MatchesList::MatchesList(const core::Context& context)
    : Screen(context, core::Layer::Tab)
{
    Matche_List.options = {"Upcoming", "Live", "Completed"};
    Matche_List.onChoose([this](int chosen) { openTab(Matches(chosen)); });
    MyMatches.onToggle([this](bool) { openTab(Matches::Upcoming); });
    joinContestButton.onClick([this] { openTab(Matches::Upcoming); });
    matchesListContainer.loadMore.onClick([this] { LoadMore(); });
    matchesListContainer.onRefresh([this] {
        ReferMatchList();
        _request.keep(matchesListContainer.hold());
    });
}

void MatchesList::ShowUpcoming(const core::MatchesListResponseData& matchesData)
{
    show();
    game().gotoMatchScreen = false;
    _request.end();
    selectTab(Matches::Upcoming);
    ShowMatchesList(matchesData, 1);
}

void MatchesList::SportButtonClicked(int sportId)
{
    game().l_currentSportType = sportId;
    // Cricket and kabaddi go back to their upcoming matches; another sport stays on the tab that is on, and lists
    // that tab's matches rather than upcoming ones under its heading.
    const bool backToUpcoming = sportId == core::cricketId || sportId == core::kabaddiId;
    openTab(backToUpcoming ? Matches::Upcoming : tab());
}

void MatchesList::Contest(int row)
{
    if (!matchesListContainer.at(row))
        return;
    const core::MatchesListData& match = _matches[row].localdata;
    const auto stage = stageOf(match);
    if (!stage)
        return;
    select(game(), match, *stage);
    if (stage == Matches::Upcoming)
        emit upcomingMatchOpened();
    else
        emit startedMatchOpened();
}

void MatchesList::onShow()
{
    SportTypeListRequest();
    MyMatches.isOn = false;
    game().OncontestClick = false;
    game().Playing11Status = false;
    // Play Now brings its own list.
    if (std::exchange(game().gotoMatchScreen, false)) {
        selectTab(Matches::Upcoming);
    } else {
        selectTab(tab());
        ReferMatchList();
    }
    runCountdowns();
}

void MatchesList::onHide()
{
    if (!game().OncontestClick)
        Matche_List.index = int(Matches::Upcoming);
}

void MatchesList::selectTab(Matches chosen)
{
    Matche_List.index = int(chosen);
    MyMatches.visible = chosen == Matches::Upcoming;
    joinContestButton.visible = chosen != Matches::Upcoming;
    matchesListContainer.hasMore = false;
    nodata_Text.text = QString();
    // A row left over from another sport would open its match under the wrong rules.
    if (listedSport() != game().l_currentSportType)
        clearRows();
    listedSport = game().l_currentSportType;
}

void MatchesList::openTab(Matches chosen)
{
    selectTab(chosen);
    emit matchesListContainer.scrollToStartRequested();
    ReferMatchList();
}

void MatchesList::clearRows()
{
    _ticking.end();
    _matches.clear();
    matchesListContainer.clear();
    nodata_Text.text = QString();
}

void MatchesList::SportTypeListRequest()
{
    start(api::get<SportTypeListResponse>(ServerConfig::SPORTS_TYPE_LIST_REQUEST)
              .holding(loading())
              .whenUnreadable([] { qDebug("Failed to parse the response."); })
              .then([this](const auto& reply) {
                  if (reply.data->empty())
                      return;
                  m_sportListContainer.assign(ui::rowsOf(*reply.data, [](const SportTypeListResponseData& sport) {
                      return SportTypePrefabs{sport.SportId, sport.Name.toUpper(), sport.Icon};
                  }));
              }));
}

void MatchesList::ReferMatchList()
{
    if (tab() == Matches::Complete)
        clearRows();
    _request.end();
    _request = start(api::get<core::MatchesListResponse>(pathOf(1)).holding(loading()).then(
        [this](const auto& reply) { ShowMatchesList(*reply.data, 1); }));
}

void MatchesList::LoadMore()
{
    const int page = currentPage + 1;
    _request = start(api::get<core::MatchesListResponse>(pathOf(page))
                         .holding(matchesListContainer.loadMore)
                         .then([this, page](const auto& reply) { ShowMatchesList(*reply.data, page); }));
}

QString MatchesList::pathOf(int page) const
{
    QStringList query;
    if (page > 1)
        query.append("page=" + QString::number(page));
    if (tab() == Matches::Upcoming && MyMatches.isOn())
        query.append("show_my_matches=1");
    query.append("sport=" + QString::number(game().l_currentSportType));
    return api::query(statusTabs.at(Matche_List.index()).path, query);
}

void MatchesList::ShowMatchesList(const core::MatchesListResponseData& matchesData, int page)
{
    currentPage = page;
    if (page == 1)
        _matches.clear();
    _matches.reserve(_matches.size() + matchesData.Matches.size());
    const bool announceLineUps = game().player_playing_status == 1;
    StartHours hours;
    for (const core::MatchesListData& match : matchesData.Matches)
        _matches.push_back(
            {keptOf(match), {clock(), double(match.TimeRemaining)}, matchRowOf(match, announceLineUps, hours)});
    _matches.shrink_to_fit();
    teambuilder::copyRoleLimits(game(), matchesData.Roles);

    matchesListContainer.hasMore = tab() == Matches::Complete && std::ssize(_matches) / pageRecord >= page;
    nodata_Text.text = QString(statusTabs.at(Matche_List.index()).emptyText)
        + "\nPlease join a contest now and start your winning journey.";
    runCountdowns();
}

/// The starts lie whole seconds apart, so the countdown of the latest one can tick for them all.
void MatchesList::runCountdowns()
{
    _ticking.end();
    const Listed* latest = nullptr;
    for (const Listed& match : _matches) {
        if (countsDown(match.localdata) && (!latest || match.start.left() > latest->start.left()))
            latest = &match;
    }
    showRows();
    if (latest)
        _ticking = countdown(latest->start, [this](qint64) { tickRows(); });
}

namespace {

MatchesListPrefab counted(const MatchesListPrefab& row, const core::MatchesListData& match,
                          const scene::Deadline& start)
{
    MatchesListPrefab shown = row;
    if (countsDown(match))
        shown.timeRemainning = matchCountdownText(start.wholeSecondsLeft(), match.StartDate);
    return shown;
}

} // namespace

void MatchesList::showRows()
{
    std::erase_if(_matches, [](const Listed& match) { return countsDown(match.localdata) && match.start.passed(); });
    matchesListContainer.assign(
        ui::rowsOf(_matches, [](const Listed& match) { return counted(match.row, match.localdata, match.start); }));
}

/// A tick changes only the countdowns, so the other rows are left alone unless a match has started and left the list.
void MatchesList::tickRows()
{
    if (std::ranges::any_of(_matches,
                            [](const Listed& match) { return countsDown(match.localdata) && match.start.passed(); })) {
        showRows();
        return;
    }
    const auto& shown = matchesListContainer.rows();
    for (std::size_t index = 0; index < _matches.size(); ++index) {
        const Listed& match = _matches[index];
        if (countsDown(match.localdata))
            matchesListContainer.set(int(index), counted(shown[index], match.localdata, match.start));
    }
}

} // namespace lobby
