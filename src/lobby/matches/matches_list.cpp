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
    const MatchesListPrefab* shown = matchesListContainer.at(row);
    if (!shown)
        return;
    const Listed& match = _matches[row];
    if (!match.stage)
        return;
    const Matches stage = *match.stage;
    core::GameManager& game = this->game();
    game.matche_ID = match.id;
    game.matchkey = match.matchKey;
    game.myTeam_Count = match.totalTeams;
    game.Joined_Team_ID = match.teamId;
    game.teamA_Name = shown->teamOne.shortName;
    game.teamB_Name = shown->teamTwo.shortName;
    game.teamA_Logo = shown->teamOne.logo;
    game.teamB_Logo = shown->teamTwo.logo;
    game.MatchesStatus = stage;
    game.OncontestClick = true;
    game.gotoContestScreen = stage == Matches::Upcoming;
    game.Playing11Status = stage == Matches::Upcoming && match.lineUpsOut;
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
    runCountdowns(matchesListContainer.rows());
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
    std::vector<MatchesListPrefab> rows;
    if (page == 1)
        _matches.clear();
    else
        rows = matchesListContainer.rows();
    _matches.reserve(_matches.size() + matchesData.Matches.size());
    rows.reserve(rows.size() + matchesData.Matches.size());
    const bool announceLineUps = game().player_playing_status == 1;
    StartHours hours;
    for (const core::MatchesListData& match : matchesData.Matches) {
        _matches.push_back({match.ID, match.Matchkey, match.TotalTeams, match.TeamId, match.Playing11Status == 1,
                            stageOf(match), countsDown(match), match.StartDate,
                            scene::Deadline{clock(), double(match.TimeRemaining)}});
        rows.push_back(matchRowOf(match, announceLineUps, hours));
    }
    _matches.shrink_to_fit();
    teambuilder::copyRoleLimits(game(), matchesData.Roles);

    matchesListContainer.hasMore = tab() == Matches::Complete && std::ssize(_matches) / pageRecord >= page;
    nodata_Text.text = QString(statusTabs.at(Matche_List.index()).emptyText)
        + "\nPlease join a contest now and start your winning journey.";
    runCountdowns(std::move(rows));
}

namespace {

QString countdownOf(const auto& match)
{
    return matchCountdownText(match.start.wholeSecondsLeft(), match.startDate);
}

} // namespace

/// The starts lie whole seconds apart, so the countdown of the latest one can tick for them all. `rows` are those of
/// the listed matches, in their order.
void MatchesList::runCountdowns(std::vector<MatchesListPrefab> rows)
{
    _ticking.end();
    const Listed* latest = nullptr;
    for (const Listed& match : _matches) {
        if (match.countsDown && (!latest || match.start.left() > latest->start.left()))
            latest = &match;
    }
    showRows(std::move(rows));
    if (latest)
        _ticking = countdown(latest->start, [this](qint64) { tickRows(); });
}

void MatchesList::showRows(std::vector<MatchesListPrefab> rows)
{
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _matches.size(); ++index) {
        if (_matches[index].started())
            continue;
        if (_matches[index].countsDown)
            rows[index].timeRemainning = countdownOf(_matches[index]);
        if (kept != index) {
            _matches[kept] = std::move(_matches[index]);
            rows[kept] = std::move(rows[index]);
        }
        ++kept;
    }
    _matches.erase(_matches.begin() + std::ptrdiff_t(kept), _matches.end());
    rows.resize(kept);
    matchesListContainer.assign(std::move(rows));
}

/// A tick changes only the countdowns, so the other rows are left alone unless a match has started and left the list.
void MatchesList::tickRows()
{
    if (std::ranges::any_of(_matches, &Listed::started)) {
        showRows(matchesListContainer.rows());
        return;
    }
    const auto& shown = matchesListContainer.rows();
    for (std::size_t index = 0; index < _matches.size(); ++index) {
        if (!_matches[index].countsDown)
            continue;
        QString text = countdownOf(_matches[index]);
        if (text == shown[index].timeRemainning)
            continue;
        MatchesListPrefab row = shown[index];
        row.timeRemainning = std::move(text);
        matchesListContainer.set(int(index), std::move(row));
    }
}

} // namespace lobby
