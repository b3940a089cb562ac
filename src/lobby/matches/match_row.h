#pragma once

#include "core/records/matches.h"
#include "core/state/enums.h"

namespace lobby {

struct MatchSide {
    QString shortName;
    QString fullName;
    QString logo;
};
BOOST_DESCRIBE_STRUCT(MatchSide, (), (shortName, fullName, logo))

/// A match in the list. What its status does not show is empty.
struct MatchesListPrefab {
    QString seriesName;
    MatchSide teamOne;
    MatchSide teamTwo;
    bool play = false;
    bool lineupStatus = false;
    /// Left empty: the list reads a countdown from its match when the view asks for it.
    QString timeRemainning = {};
    /// The hour of an upcoming match, or the date of a finished one.
    QString startText = {};
    bool live = false;
    QString winningStatus = {};
    QString winKey = {};
    /// A live match's teams, above its contests.
    QString teamText = {};
    QString contestText = {};
};
BOOST_DESCRIBE_STRUCT(MatchesListPrefab, (),
                      (seriesName, teamOne, teamTwo, play, lineupStatus, timeRemainning, startText, live, winningStatus,
                       winKey, teamText, contestText))

/// The hour shown for each start already read: the matches of a list share few starts, and reading a date is slow.
using StartHours = QHash<QString, QString>;

MatchesListPrefab matchRowOf(const core::MatchesListData& match, bool announceLineUps, StartHours& hours);

bool countsDown(const core::MatchesListData& match);
QString matchCountdownText(qint64 seconds, const QString& startDate);

/// Nothing for a match that cannot be opened.
std::optional<core::Matches> stageOf(const core::MatchesListData& match);

} // namespace lobby
