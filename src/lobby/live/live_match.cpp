/*
 * Drives the page of a match that has started: a header with both sides' scores above three
 * embedded pages, of which one is shown at a time. On showing, it fills the header from the state
 * in game(), opens the contests tab and asks for the score. The embedded pages never fetch the
 * score themselves; they signal liveScoreWanted, and those signals, like a change of tab, lead to
 * LiveMatchScoreRequest. A reply with data passes through showScore, which turns innings into
 * texts with inningsTexts and overwrites the labels that have something new. Hiding resets the
 * scores, because showScore leaves untouched what a reply does not mention.
 */
#include "lobby/live/live_match.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace lobby {
namespace {

// Stands in the first innings label of a side until a reply brings an innings for it.
constexpr auto noScore = "0/0(00)";

QString cricketScore(const LiveMatchScoreData& innings)
{
    return QString("%1/%2 (%3)").arg(innings.Runs).arg(innings.Wickets).arg(core::shortest(innings.Overs));
}

} // namespace

// Returns an empty text for an innings that is missing, which showScore takes as "leave the label
// alone". An empty list therefore gives two empty texts.
std::array<QString, 2> inningsTexts(const std::vector<LiveMatchScoreData>& innings, int sportId, bool firstTeam)
{
    std::array<QString, 2> texts;
    // A single innings is the one case that depends on the sport. With 32 runs, kabaddi gives "
    // 32" for the first team and "32" followed by three spaces for the second; a sport other than
    // these two gives nothing.
    if (innings.size() == 1) {
        if (sportId == core::cricketId)
            texts[0] = cricketScore(innings[0]);
        else if (sportId == core::kabaddiId)
            texts[0] = firstTeam ? " " + QString::number(innings[0].Runs) : QString::number(innings[0].Runs) + "   ";
        return texts;
    }
    // With two or more innings the sport is not looked at. A third innings is dropped, since the
    // bound is the smaller of the list's size and 2.
    for (std::size_t each = 0; each < std::min(innings.size(), texts.size()); ++each)
        texts[each] = cricketScore(innings[each]);
    return texts;
}

LiveMatch::LiveMatch(const core::Context& context)
    : Screen(context, core::Layer::Page)
    , joinedContests(this)
    , myTeams(this)
    , myStats(this)
{
    // The tab number is cast straight to Tab, so the enumerators must keep the order of the
    // options set in labelTabs.
    JoinedContest_MyTeam.onChoose([this](int tab) {
        showTab(Tab(tab));
        LiveMatchScoreRequest();
    });
    Button_MyKeys.onClick([this] {
        hide();
        emit myKeysAsked();
    });
    backRuns(btn_back, [this] {
        // MatchesList::onShow reads this flag; left true, it would make the list wait for matches
        // handed to it instead of requesting its own.
        game().gotoMatchScreen = false;
        hide();
        emit left();
    });
    connect(&joinedContests, &JoinedContestList::liveScoreWanted, this, &LiveMatch::LiveMatchScoreRequest);
    connect(&myTeams, &teambuilder::MyTeam::liveScoreWanted, this, &LiveMatch::LiveMatchScoreRequest);
    connect(&myStats, &MyStats::liveScoreWanted, this, &LiveMatch::LiveMatchScoreRequest);
    // The second tab's label carries the team count, so it is built again once the teams are
    // listed.
    connect(&myTeams, &teambuilder::MyTeam::teamsListed, this, &LiveMatch::labelTabs);
    resetScore();
}

void LiveMatch::LiveMatchScoreRequest()
{
    // Ends the request still under way, so that an older reply cannot arrive after a newer one and
    // put an earlier score back.
    _score.end();
    _score = start(api::get<LiveMatchScoreResponse>(api::path(ServerConfig::KEY_LIVE_MATCH_SCORE, game().matche_ID))
                       .then([this](const auto& reply) {
                           if (reply.data)
                               showScore(*reply.data);
                       }));
}

void LiveMatch::onShow()
{
    live = game().MatchesStatus == core::Matches::Live;
    status.text = live() ? " Live" : " Completed";
    // The names and logos come from what was stored when the match was opened, so the header is
    // filled before the first reply. That reply then replaces the two names, but not the logos.
    teames_Name.text = game().teamA_Name + " vs " + game().teamB_Name;
    teamA_Logo = game().teamA_Logo;
    teamB_Logo = game().teamB_Logo;
    teamA_Name.text = game().teamA_Name;
    teamB_Name.text = game().teamB_Name;
    status_Note.text = QString();
    labelTabs();
    showTab(JoinedContest);
    LiveMatchScoreRequest();
}

void LiveMatch::onHide()
{
    // The screen is used again for other matches. Without this, a side that has not played yet
    // would show the score of the match seen before.
    resetScore();
}

void LiveMatch::showTab(Tab tab)
{
    // Setting the index here keeps the control right when the tab is chosen by code, as onShow
    // does.
    JoinedContest_MyTeam.index = tab;
    joinedContests.setShown(tab == JoinedContest);
    myTeams.setShown(tab == MyTeams);
    myStats.setShown(tab == Stats);
}

void LiveMatch::labelTabs()
{
    JoinedContest_MyTeam.options = {"Joined Contest", QString("My Teams(%1)").arg(game().myTeam_Count), "My Stats"};
}

void LiveMatch::showScore(const LiveMatchScoreResponseData& score)
{
    const int sport = game().l_currentSportType;
    // The flag for the first team matters only to the padding of a kabaddi score.
    const auto first = inningsTexts(score.TeamA, sport, true);
    const auto second = inningsTexts(score.TeamB, sport, false);
    // What a side has not played keeps its text.
    for (const auto& [texts, labels] : {std::pair{first, std::array{&teamA_Score, &teamA_Score2}},
                                        std::pair{second, std::array{&teamB_Score, &teamB_Score2}}}) {
        for (std::size_t each = 0; each < texts.size(); ++each) {
            if (!texts[each].isEmpty())
                labels[each]->text = texts[each];
        }
    }
    teamA_Name.text = score.TeamOne;
    teamB_Name.text = score.TeamTwo;
    status_Note.text = score.StatusNote;
}

void LiveMatch::resetScore()
{
    teamA_Score.text = noScore;
    teamB_Score.text = noScore;
    teamA_Score2.text = QString();
    teamB_Score2.text = QString();
}

} // namespace lobby
