/*
 * Holds the records of the server replies behind the live screens, each reply wrapped in
 * core::Envelope. Each struct is described to Boost.Describe, which lets generic code walk its
 * members by name, so a new field must also be added to the macro below its struct. The member
 * initialisers give what a field holds when nothing fills it.
 */
#pragma once

#include "core/records/envelope.h"

namespace lobby {

struct JoinedContestListResponseData {
    int Id = 0;
    int ListmatchId = 0;
    /// The level.
    int LadderId = 0;
    QString Title = {};
    int TotalContest = 0;
    int TotalTeams = 0;
};
BOOST_DESCRIBE_STRUCT(JoinedContestListResponseData, (), (Id, ListmatchId, LadderId, Title, TotalContest, TotalTeams))

using JoinedContestListResponse = core::Envelope<std::vector<JoinedContestListResponseData>>;

/// One innings.
struct LiveMatchScoreData {
    int Wickets = 0;
    float Overs = 0;
    int Runs = 0;
};
BOOST_DESCRIBE_STRUCT(LiveMatchScoreData, (), (Wickets, Overs, Runs))

struct LiveMatchScoreResponseData {
    int Listmatch_id = 0;
    // One entry per innings, in the order shown; empty while the side has not played. The header
    // uses the first two.
    std::vector<LiveMatchScoreData> TeamA = {};
    std::vector<LiveMatchScoreData> TeamB = {};
    // The name shown for the side whose innings are in TeamA, as TeamTwo is for TeamB.
    QString TeamOne = {};
    QString TeamTwo = {};
    QString StatusNote = {};
};
BOOST_DESCRIBE_STRUCT(LiveMatchScoreResponseData, (), (Listmatch_id, TeamA, TeamB, TeamOne, TeamTwo, StatusNote))

using LiveMatchScoreResponse = core::Envelope<LiveMatchScoreResponseData>;

struct TemesResponce {
    /// The join team.
    int id = 0;
    // The number on the chip, so 2 is shown as "T2". Requests use id instead.
    int teamnumber = 0;
    float points = 0;
};
BOOST_DESCRIBE_STRUCT(TemesResponce, (), (id, teamnumber, points))

struct PlayerDataResponce {
    int ID = 0;
    // Takes precedence over IsViceCaptain when the badge is chosen, should both be set.
    bool IsCaptain = false;
    bool IsViceCaptain = false;
    QString PlayerName = {};
    int Credits = 0;
    QString Image = {};
    float Points = 0;
    bool IsSelected = false;
    QString Role = {};
    QString TeamShortName = {};
    // Compared with the exact text "teamA" to tell which side the player is on; the name to
    // display is TeamShortName.
    QString Team = {};
};
BOOST_DESCRIBE_STRUCT(PlayerDataResponce, (),
                      (ID, IsCaptain, IsViceCaptain, PlayerName, Credits, Image, Points, IsSelected, Role,
                       TeamShortName, Team))

struct MyStatsResponceData {
    // May be absent, which is different from empty: showStats then keeps the chips it has, while
    // an empty list removes them.
    core::Maybe<std::vector<TemesResponce>> Teams = {};
    std::vector<PlayerDataResponce> Players = {};
};
BOOST_DESCRIBE_STRUCT(MyStatsResponceData, (), (Teams, Players))

using MyStatsResponse = core::Envelope<MyStatsResponceData>;

struct PlayerDetail {
    QString Name = {};
    float Credit = 0;
    // A whole number here, whereas the points in PlayerDataResponce can have a fraction.
    int Points = 0;
    QString Team = {};
    QString Image = {};
};
BOOST_DESCRIBE_STRUCT(PlayerDetail, (), (Name, Credit, Points, Team, Image))

struct PointsDetails {
    /// The scoring event.
    QString Name = {};
    /// What the player did.
    QString Score = {};
    // Already text, and shown as it came.
    QString Point = {};
};
BOOST_DESCRIBE_STRUCT(PointsDetails, (), (Name, Score, Point))

struct PlayerScoreDetail {
    // The type is written with its namespace because the member has the same name and would
    // otherwise change what that name means within the struct.
    lobby::PlayerDetail PlayerDetail = {};
    std::vector<PointsDetails> Stats = {};
};
BOOST_DESCRIBE_STRUCT(PlayerScoreDetail, (), (PlayerDetail, Stats))

using PlayerScoreDetailsResponce = core::Envelope<PlayerScoreDetail>;

} // namespace lobby
