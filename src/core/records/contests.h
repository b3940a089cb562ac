#pragma once

#include "core/records/envelope.h"

namespace core {

struct UserResponse {
    int Id = 0;
    QString name = {};
    QString team_name = {};
    QString image = {};
};
BOOST_DESCRIBE_STRUCT(UserResponse, (), (Id, name, team_name, image))

struct JoinTeamResponse {
    int ID = 0;
    int listmatch_id = 0;
    int teamnumber = 0;
};
BOOST_DESCRIBE_STRUCT(JoinTeamResponse, (), (ID, listmatch_id, teamnumber))

struct JoinedContestUserResponseData {
    int Id = 0;
    int contest_id = 0;
    int user_id = 0;
    bool is_win = false;
    UserResponse User = {};
    int listmatch_id = 0;
    int jointeam_id = 0;
    JoinTeamResponse Jointeam = {};
    int Rank = 0;
    float Points = 0;
    bool Self = false;
};
BOOST_DESCRIBE_STRUCT(JoinedContestUserResponseData, (),
                      (Id, contest_id, user_id, is_win, User, listmatch_id, jointeam_id, Jointeam, Rank, Points, Self))

struct JoinedContestDetailsResponseData {
    int ID = 0;
    int listmatch_id = 0;
    int ladder_id = 0;
    int Status = 0;
    bool IsSwitchTeam = false;
    std::vector<JoinedContestUserResponseData> ContestUsers = {};
};
BOOST_DESCRIBE_STRUCT(JoinedContestDetailsResponseData, (),
                      (ID, listmatch_id, ladder_id, Status, IsSwitchTeam, ContestUsers))

using JoinedContestDetailsResponse = Envelope<std::vector<JoinedContestDetailsResponseData>>;

struct CompareTeamRequest {
    int JoinId = 0;
    int OpJoinId = 0;
};
BOOST_DESCRIBE_STRUCT(CompareTeamRequest, (), (JoinId, OpJoinId))

struct TeamDetail {
    QString team_one_name = {};
    QString team_two_name = {};
    QString team_one_image = {};
    QString team_two_image = {};
    float team_one_points = 0;
    float team_two_points = 0;
    QString message = {};
};
BOOST_DESCRIBE_STRUCT(TeamDetail, (),
                      (team_one_name, team_two_name, team_one_image, team_two_image, team_one_points, team_two_points,
                       message))

struct Player {
    int id = 0;
    int user_id = 0;
    int jointeam_id = 0;
    int player_id = 0;
    QString name = {};
    float points = 0;
    QString role = {};
    QString team = {};
    QString image = {};
    bool is_captain = false;
    bool is_vice_captain = false;
    QString team_seq = {};
    QString points_text = {};
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (id, user_id, jointeam_id, player_id, name, points, role, team, image, is_captain,
                       is_vice_captain, team_seq, points_text))

struct CommonPlayersResponse {
    QString Message = {};
    std::vector<std::vector<Player>> Players = {};
};
BOOST_DESCRIBE_STRUCT(CommonPlayersResponse, (), (Message, Players))

struct TeamsData {
    CommonPlayersResponse common_players = {};
    CommonPlayersResponse different_players = {};
    CommonPlayersResponse same_players_different_caps = {};
};
BOOST_DESCRIBE_STRUCT(TeamsData, (), (common_players, different_players, same_players_different_caps))

struct TeamsResponseData {
    core::TeamDetail TeamDetail = {};
    TeamsData Teams = {};
};
BOOST_DESCRIBE_STRUCT(TeamsResponseData, (), (TeamDetail, Teams))

using TeamsResponse = Envelope<TeamsResponseData>;

struct TicketRequest_Data {
    QString title = {};
    QString subject = {};
    QString description = {};
    QString department_id = {};
    QString attachment = {};
    QString contest_id = {};
};
BOOST_DESCRIBE_STRUCT(TicketRequest_Data, (), (title, subject, description, department_id, attachment, contest_id))

using TicketFormResponse = Acknowledgement;

} // namespace core
