#pragma once

#include "core/records/envelope.h"

namespace core {

struct TeamOneDetails {
    int ID = 0;
    QString team = {};
    QString logo = {};
    QString team_key = {};
    QString short_name = {};
    int sport_type = 0;
    QString LogoUrl = {};
};
BOOST_DESCRIBE_STRUCT(TeamOneDetails, (), (ID, team, logo, team_key, short_name, sport_type, LogoUrl))

using TeamTwoDetails = TeamOneDetails;

struct SerieDetailResponce {
    int ID = 0;
    QString name = {};
    QString status = {};
    int series_sport_type = 0;
    QString logo = {};
};
BOOST_DESCRIBE_STRUCT(SerieDetailResponce, (), (ID, name, status, series_sport_type, logo))

struct RolesResponce {
    int ID = 0;
    QString sport_id = {};
    QString name = {};
    QString short_name = {};
    int min = 0;
    int max = 0;
};
BOOST_DESCRIBE_STRUCT(RolesResponce, (), (ID, sport_id, name, short_name, min, max))

struct MatchesListData {
    int ID = 0;
    QString name = {};
    QString team1 = {};
    TeamOneDetails TeamOne = {};
    QString team2 = {};
    TeamTwoDetails TeamTwo = {};
    QString Matchkey = {};
    QString SportType = {};
    QString CompetitionId = {};
    int Series = 0;
    SerieDetailResponce SerieDetail = {};
    int Status = 0;
    QString StartDate = {};
    int Playing11Status = 0;
    int TotalTeams = 0;
    int TeamId = 0;
    int JoinedTeamCount = 0;
    int ContestCount = 0;
    int TimeRemaining = 0;
    bool isJoined = false;
    QString KeyStats = {};
    QString StatusName = {};
};
BOOST_DESCRIBE_STRUCT(MatchesListData, (),
                      (ID, name, team1, TeamOne, team2, TeamTwo, Matchkey, SportType, CompetitionId, Series,
                       SerieDetail, Status, StartDate, Playing11Status, TotalTeams, TeamId, JoinedTeamCount,
                       ContestCount, TimeRemaining, isJoined, KeyStats, StatusName))

struct MatchesListResponseData {
    std::vector<MatchesListData> Matches = {};
    std::vector<RolesResponce> Roles = {};
};
BOOST_DESCRIBE_STRUCT(MatchesListResponseData, (), (Matches, Roles))

using MatchesListResponse = Envelope<MatchesListResponseData>;

} // namespace core
