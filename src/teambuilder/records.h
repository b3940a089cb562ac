#pragma once

#include "core/records/players.h"

namespace teambuilder {

using PoolPlayer = core::PlayerListResponseData;

struct PlayerDetailsResponseData {
    int Id = 0;
    QString player_name = {};
    QString team_name = {};
    QString image = {};
    QString role = {};
    int points = 0;
    int credits = 0;
    int sport_type = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerDetailsResponseData, (),
                      (Id, player_name, team_name, image, role, points, credits, sport_type))

using PlayerDetailsResponse = core::Envelope<PlayerDetailsResponseData>;

struct SelectPlayerListRequest {
    QString matchkey = {};
    int fantasy_type = 6;
    QString players = {};
    int vicecaptain = 0;
    int captain = 0;
    int listmatch_id = 0;
};
BOOST_DESCRIBE_STRUCT(SelectPlayerListRequest, (),
                      (matchkey, fantasy_type, players, vicecaptain, captain, listmatch_id))

struct SelectPlayerResponceData {
    int ID = 0;
};
BOOST_DESCRIBE_STRUCT(SelectPlayerResponceData, (), (ID))

using SelectPlayerListResponce = core::Envelope<SelectPlayerResponceData>;

struct JoinTeamCaptainResponse {
    int id = 0;
    int player_id = 0;
    QString player_name = {};
    QString role = {};
    QString image = {};
    bool is_captain = false;
    bool is_vicecaptain = false;
};
BOOST_DESCRIBE_STRUCT(JoinTeamCaptainResponse, (),
                      (id, player_id, player_name, role, image, is_captain, is_vicecaptain))

using JoinedTeamDetailResponse = core::TeamDetailResponse;

struct PlayersTypeResponce {
    int ar = 0;
    int bat = 0;
    int bowl = 0;
    int wk = 0;
    int defender = 0;
    int raider = 0;
    int allrounder = 0;
};
BOOST_DESCRIBE_STRUCT(PlayersTypeResponce, (), (ar, bat, bowl, wk, defender, raider, allrounder))

struct MyTeam_ListResponse {
    int ID = 0;
    int ListmatchId = 0;
    int TeamACount = 0;
    int TeamBCount = 0;
    QString Name = {};
    float Points = 0;
    float RemainingCredit = 0;
    /// In a list for a switch: the team that the entry plays with now.
    bool IsSelected = false;
    JoinTeamCaptainResponse Captain = {};
    JoinTeamCaptainResponse Vicecaptain = {};
    JoinedTeamDetailResponse TeamA = {};
    JoinedTeamDetailResponse TeamB = {};
    PlayersTypeResponce PlayersType = {};
};
BOOST_DESCRIBE_STRUCT(MyTeam_ListResponse, (),
                      (ID, ListmatchId, TeamACount, TeamBCount, Name, Points, RemainingCredit, IsSelected, Captain,
                       Vicecaptain, TeamA, TeamB, PlayersType))

using MyTeamResponse = core::Envelope<std::vector<MyTeam_ListResponse>>;

struct TeamSwitchRequest {
    int id = 0;
    int ListmatchId = 0;
};
BOOST_DESCRIBE_STRUCT(TeamSwitchRequest, (), (id, ListmatchId))

using TeamSwitchResponse = core::Acknowledgement;

} // namespace teambuilder
