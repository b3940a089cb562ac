/*
 * Turns a match record into the row the list displays, and sorts server statuses into the three
 * stages of the app. matchRowOf asks stageOf for the stage and fills just the fields that the
 * stage uses. The functions keep no state; the one thing shared between calls is the table of
 * hours that the caller passes in.
 */
#include "lobby/matches/match_row.h"

#include "core/util/formats.h"

#include <QLocale>

namespace lobby {
namespace {

/// The server's `Status`. Those from `FirstFinished` to `Settled` differ only in their `StatusName`.
enum Status { Announced = 1, Scheduled = 2, Running = 3, FirstFinished = 4, Settled = 7, Closed = 9 };

MatchSide sideOf(const core::TeamOneDetails& team)
{
    return {team.short_name, team.team, team.logo};
}

} // namespace

MatchesListPrefab matchRowOf(const core::MatchesListData& match, bool announceLineUps, StartHours& hours)
{
    MatchesListPrefab row{match.SerieDetail.name, sideOf(match.TeamOne), sideOf(match.TeamTwo)};
    const auto stage = stageOf(match);
    // An empty stage compares unequal to any value, so a match that cannot be opened gets no play
    // mark.
    row.play = stage == core::Matches::Upcoming;

    // Narrower than the upcoming stage: an Announced match can be played but gets neither an hour
    // nor a line-up mark.
    if (match.Status == Scheduled) {
        // The key is the date text as received, so matches with the same start parse it once.
        auto hour = hours.constFind(match.StartDate);
        if (hour == hours.cend())
            hour =
                hours.insert(match.StartDate, QLocale::c().toString(core::parseDateTime(match.StartDate), "hh:mm AP"));
        row.startText = *hour;
        row.lineupStatus = announceLineUps && match.Playing11Status == 1;
    } else if (stage == core::Matches::Live) {
        row.live = true;
        row.teamText = QString("%1 Team").arg(match.JoinedTeamCount);
        // A live match with 2 teams joined reads "2 Team".
        row.contestText = QString("%1 Contest").arg(match.ContestCount);
    } else if (stage == core::Matches::Complete || match.Status == Closed) {
        // A Closed match lands here although it has no stage: its result is displayed, but
        // MatchesList::Contest will not open it.
        row.winningStatus = match.StatusName;
        row.startText = match.StartDate;
        row.contestText = QString("Joined Contest: %1").arg(match.ContestCount);
        if (match.Status == Settled && match.StatusName == "Winner Declared")
            row.winKey = match.KeyStats;
    }
    return row;
}

bool countsDown(const core::MatchesListData& match)
{
    return match.Status == Scheduled;
}

QString matchCountdownText(qint64 seconds, const QString& startDate)
{
    // Whole days, rounded down: 172799 seconds give 1 and go to the running countdown, while
    // 172800 give 2 and get a fixed text. From 4 days on the start date is shown.
    const qint64 days = seconds / 3600 / 24;
    if (days < 2)
        return core::startCountdownText(seconds);
    return days == 2 ? "One Day" : days == 3 ? "Two Day" : startDate;
}

std::optional<core::Matches> stageOf(const core::MatchesListData& match)
{
    if (match.Status == Announced || match.Status == Scheduled)
        return core::Matches::Upcoming;
    if (match.Status == Running)
        return core::Matches::Live;
    // Statuses 4 to 7 count as complete. Anything outside 1 to 7, such as Closed, falls through to
    // the empty result.
    if (match.Status >= FirstFinished && match.Status <= Settled)
        return core::Matches::Complete;
    return {};
}

} // namespace lobby
