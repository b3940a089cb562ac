/*
 * Lists the matches of the chosen sport under three tabs and opens the one the user picks. A
 * request made by ReferMatchList or LoadMore goes through fetch, which builds facts and rows side
 * by side, and then ShowMatchesList, which gives the facts their clock and hands the rows to the
 * view. The facts in _matches and the rows in the container must stay equal in number and order,
 * since a row index is used for both. Upcoming rows count down on one shared ticker and are taken
 * out once they start. Opening a match writes its details to game() before signalling, because the
 * next screen reads them there.
 */
#include "lobby/matches/matches_list.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "platform/background.h"
#include "teambuilder/rules/sport.h"

namespace lobby {
namespace {

using core::Matches;

// The number of matches in a full page, used to judge whether another page may follow.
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
// Indexed by the chosen tab, so the order must match the options set in the constructor and the
// values of Matches.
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
    // The countdown is computed when the view reads it, so a tick does not have to rewrite the
    // rows.
    matchesListContainer.readThrough(&MatchesListPrefab::timeRemainning, [this](int row) { return countdownAt(row); });
    matchesListContainer.onRefresh([this] {
        // The new request has to be started first, for the hold on the list is then handed to that
        // request and lasts as long as it does.
        ReferMatchList();
        _request.keep(matchesListContainer.hold());
    });
}

void MatchesList::ShowUpcoming(const core::MatchesListResponseData& matchesData)
{
    show();
    game().gotoMatchScreen = false;
    // show() may have led onShow to request a list. Its reply would later replace the matches
    // given here.
    _request.end();
    selectTab(Matches::Upcoming);
    Fetched fetched = fetch(matchesData);
    ShowMatchesList(fetched, 1);
}

void MatchesList::SportButtonClicked(int sportId)
{
    // Stored before the tab is opened, because selectTab compares it with the listed sport and
    // pathOf puts it in the query.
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
    // A match without a stage, such as a closed one, has no screen to open.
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
    // Tells onHide that the list is being left for a match, so that the tab is still the same on
    // return.
    game.OncontestClick = true;
    game.gotoContestScreen = stage == Matches::Upcoming;
    // Line-ups count only before the start; for a started match the flag is cleared even if they
    // were out.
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
    runCountdowns();
}

void MatchesList::onHide()
{
    // Leaving for anything but a match goes back to the first tab for the next showing.
    if (!game().OncontestClick)
        Matche_List.index = int(Matches::Upcoming);
}

// Sets the controls for a tab without requesting anything, so that ShowUpcoming can use it with a
// list it already has.
void MatchesList::selectTab(Matches chosen)
{
    Matche_List.index = int(chosen);
    MyMatches.visible = chosen == Matches::Upcoming;
    joinContestButton.visible = chosen != Matches::Upcoming;
    // The button for more stays away until a reply shows that there may be another page.
    matchesListContainer.hasMore = false;
    nodata_Text.text = QString();
    // A row left over from another sport would open its match under the wrong rules.
    if (listedSport() != game().l_currentSportType)
        clearRows();
    // Recorded after the comparison above; set earlier, it would hide the change of sport and the
    // old rows would stay.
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
    // The ticker goes first, as it works on the matches about to be cleared.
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
                  // An empty reply keeps the sports already on the screen.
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
    // Ends the request of an earlier tab or sport, whose reply would otherwise fill the list now
    // chosen.
    _request.end();
    _request = start(api::get<core::MatchesListResponse>(pathOf(1)).holding(loading()).then(
        [](const core::MatchesListResponse& reply) { return fetch(*reply.data); },
        [this](Fetched& fetched) { ShowMatchesList(fetched, 1); }));
}

void MatchesList::LoadMore()
{
    // currentPage moves on only when a reply is shown, so after a failed request the same page is
    // asked for again.
    const int page = currentPage + 1;
    _request = start(api::get<core::MatchesListResponse>(pathOf(page))
                         .holding(matchesListContainer.loadMore)
                         .then([](const core::MatchesListResponse& reply) { return fetch(*reply.data); },
                               [this, page](Fetched& fetched) { ShowMatchesList(fetched, page); }));
}

QString MatchesList::pathOf(int page) const
{
    QStringList query;
    // The first page is asked for without a number. Page 2 of sport 1 on the completed tab gives
    // "page=2" and "sport=1".
    if (page > 1)
        query.append("page=" + QString::number(page));
    if (tab() == Matches::Upcoming && MyMatches.isOn())
        query.append("show_my_matches=1");
    query.append("sport=" + QString::number(game().l_currentSportType));
    return api::query(statusTabs.at(Matche_List.index()).path, query);
}

MatchesList::Fetched MatchesList::fetch(const core::MatchesListResponseData& matchesData)
{
    // The count is taken before any match is skipped, because paging depends on what the server
    // sent and not on what is listed.
    Fetched fetched{{}, {}, matchesData.Roles, std::ssize(matchesData.Matches)};
    fetched.matches.reserve(matchesData.Matches.size());
    fetched.rows.reserve(matchesData.Matches.size());
    // Shared by the whole reply, so that each distinct start is parsed once.
    StartHours hours;
    for (const core::MatchesListData& match : matchesData.Matches) {
        // A countdown already run out has started by the time it would be shown.
        if (countsDown(match) && match.TimeRemaining <= 0)
            continue;
        // The start is left unset because the screen's clock is not available here;
        // ShowMatchesList fills it in. Each match adds one fact and one row, which keeps the two
        // lists aligned.
        fetched.matches.push_back(
            {{match.ID, match.Matchkey, match.TotalTeams, match.TeamId, match.Playing11Status == 1, stageOf(match),
              countsDown(match), match.StartDate, match.TimeRemaining},
             std::nullopt});
        // Whether line-ups are announced at all is the game's to say, on the GUI thread.
        fetched.rows.push_back(matchRowOf(match, true, hours));
    }
    return fetched;
}

void MatchesList::ShowMatchesList(Fetched& fetched, int page)
{
    currentPage = page;
    // One reading serves all matches of the reply. A reading for each would set their starts
    // fractions of a second apart, and the shared ticker relies on whole seconds.
    const scene::Millis now = clock().elapsed();
    for (Listed& match : fetched.matches)
        match.start.emplace(clock(), now, double(match.secondsLeft));
    if (game().player_playing_status != 1) {
        for (MatchesListPrefab& row : fetched.rows)
            row.lineupStatus = false;
    }
    teambuilder::copyRoleLimits(game(), fetched.roles);

    // A first page replaces the list, so the matches held until now do not count.
    const std::ptrdiff_t before = page == 1 ? 0 : std::ssize(_matches);
    // Only completed matches are paged. With 15 held and 15 received on page 2, 30 / 15 = 2
    // reaches the page and more is offered; with 10 received, 25 / 15 gives 1 and it is not.
    matchesListContainer.hasMore = tab() == Matches::Complete && (before + fetched.received) / pageRecord >= page;
    nodata_Text.text = QString(statusTabs.at(Matche_List.index()).emptyText)
        + "\nPlease join a contest now and start your winning journey.";
    // The facts first: the view reads a row's countdown from them as soon as the row is in.
    if (page == 1) {
        // The rows of a reply before are many small frees, for the pool to make.
        dropOffThread(std::exchange(_matches, std::move(fetched.matches)));
        matchesListContainer.assign(std::move(fetched.rows));
    } else {
        std::ranges::move(fetched.matches, std::back_inserter(_matches));
        matchesListContainer.append(std::move(fetched.rows));
    }
    runCountdowns();
}

QString MatchesList::countdownAt(int row) const
{
    // dropStarted removes facts before rows, so the view may ask about a row at the end whose
    // facts are already gone.
    if (row >= std::ssize(_matches) || !_matches[row].countsDown)
        return {};
    return matchCountdownText(_matches[row].start->wholeSecondsLeft(), _matches[row].startDate);
}

/// The starts lie whole seconds apart, so the countdown of the latest one can tick for them all. A tick has the view
/// read the countdowns of the rows it shows, and takes out those that have started.
void MatchesList::runCountdowns()
{
    // The old ticker may follow a match that is no longer listed, so it ends before the latest
    // start is looked for again.
    _ticking.end();
    dropStarted();
    matchesListContainer.reread();
    const Listed* latest = nullptr;
    for (const Listed& match : _matches) {
        if (match.countsDown && (!latest || match.start->at() > latest->start->at()))
            latest = &match;
    }
    if (latest) {
        // Nothing is started when no match counts down, as on the other two tabs.
        _ticking = countdown(*latest->start, [this](qint64) {
            dropStarted();
            matchesListContainer.reread();
        });
    }
}

/// Takes the started matches out a run at a time, from the end, leaving the other rows as they are.
void MatchesList::dropStarted()
{
    const scene::Millis now = clock().elapsed();
    // Going backwards keeps the lower indexes valid after a removal. If 1, 2 and 4 of five matches
    // have started, row 4 goes first, then rows 1 and 2 together, and 0 and 3 stay.
    for (std::ptrdiff_t end = std::ssize(_matches); end > 0;) {
        if (!_matches[end - 1].startedBy(now)) {
            --end;
            continue;
        }
        std::ptrdiff_t first = end - 1;
        while (first > 0 && _matches[first - 1].startedBy(now))
            --first;
        // The same range leaves both lists, or later row numbers would point at the wrong match.
        _matches.erase(_matches.begin() + first, _matches.begin() + end);
        matchesListContainer.remove(int(first), int(end - first));
        end = first;
    }
}

} // namespace lobby
