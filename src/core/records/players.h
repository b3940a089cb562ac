#pragma once

#include "core/records/envelope.h"

namespace core {

struct TeamDetailResponse {
    int id = 0;
    QString logo = {};
    QString short_name = {};
};
BOOST_DESCRIBE_STRUCT(TeamDetailResponse, (), (id, logo, short_name))

/// One player of a match's pool. Keys that differ only in case are different fields.
struct PlayerListResponseData {
    int ID = 0;
    int Listmatch_id = 0;
    int Playerid = 0;
    QString Matchkey = {};
    QString Name = {};
    QString Role = {};
    int MatchplayerId = 0;
    QString ShortRole = {};
    float Credit = 0;
    QString Team = {};
    bool LastMatch = false;
    float Points = 0;
    int CaptainSelectedBy = 0;
    int ViceCaptainSelectedBy = 0;
    int listmatch_id = 0;
    QString Image = {};
    QString points = {};
    int IsPlaying = 0;
    int SelectedPercent = 0;
    bool IsSelected = false;
    bool IsCaptain = false;
    bool IsVicecaptain = false;
    bool FirstTimeSelected = false;
    TeamDetailResponse TeamDetail = {};
};
BOOST_DESCRIBE_STRUCT(PlayerListResponseData, (),
                      (ID, Listmatch_id, Playerid, Matchkey, Name, Role, MatchplayerId, ShortRole, Credit, Team,
                       LastMatch, Points, CaptainSelectedBy, ViceCaptainSelectedBy, listmatch_id, Image, points,
                       IsPlaying, SelectedPercent, IsSelected, IsCaptain, IsVicecaptain, FirstTimeSelected, TeamDetail))

struct PlayerResponse {
    int TimeRemaining = 0;
    std::vector<PlayerListResponseData> Players = {};
};
BOOST_DESCRIBE_STRUCT(PlayerResponse, (), (TimeRemaining, Players))

using PlayerListResponse = Envelope<PlayerResponse>;

struct TeamPlayerCount {
    int TeamACount = 0;
    int TeamBCount = 0;
    float CreditsLeft = 0;
    QString TeamAName = {};
    QString TeamBName = {};
};
BOOST_DESCRIBE_STRUCT(TeamPlayerCount, (), (TeamACount, TeamBCount, CreditsLeft, TeamAName, TeamBName))

struct TeamPreviewResponseData {
    TeamPlayerCount Teams = {};
    std::vector<PlayerListResponseData> Players = {};
};
BOOST_DESCRIBE_STRUCT(TeamPreviewResponseData, (), (Teams, Players))

using TeamPreviewResponse = Envelope<TeamPreviewResponseData>;

} // namespace core
