/*
 * Fills the tab with the players' points and the chips of the user's teams. The first request
 * after showing names no team; its reply supplies the teams, and showStats stores the first of
 * them in game() as the chosen one. Later requests, from a chip or the 20-second timer of a live
 * match, add that stored team's id to the path. The two vectors keep the records behind the rows,
 * in the same order, so a row number from the view can be used to index them.
 */
#include "lobby/live/my_stats.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "lobby/live/player_points_details.h"

namespace lobby {

MyStats::MyStats(Screen* parent)
    : Screen(parent, core::Layer::Embedded)
{
}

void MyStats::SwitchTeam(int chip)
{
    // The list checks the chip number. The chips are built from _teams one for one, so a chip that
    // exists also has a record at that index.
    if (!myStatsTeamContainer.at(chip))
        return;
    // Both values must be stored before the request: the id goes into its path, and the number
    // decides which chip showStats marks as chosen.
    game().Team_Number = _teams[chip].teamnumber;
    game().Joined_Team_ID = _teams[chip].id;
    emit myStatsContainer.scrollToStartRequested();
    MyStatsRequest();
}

void MyStats::ShowPoints(int row)
{
    if (!myStatsContainer.at(row))
        return;
    // The dialog takes no argument and reads the player from here when it is shown, so this has to
    // come first.
    game().Player_ID = _players[row].ID;
    PlayerPointsDetails::instance->show();
}

void MyStats::onShow()
{
    isloading = true;
    if (game().MatchesStatus == core::Matches::Live) {
        every(20s, [this] {
            // From the first tick on, requests no longer hold the loading indicator, so the
            // regular refresh does not cover the page. The next onShow turns it on again.
            isloading = false;
            emit liveScoreWanted();
            MyStatsRequest();
        });
    }
    emit myStatsContainer.scrollToStartRequested();
    // Joined_Team_ID may still belong to another match, so the first request must leave it out.
    isFristTime = true;
    game().Team_Number = 1;
    MyStatsRequest();
}

void MyStats::MyStatsRequest()
{
    QString path = api::path(ServerConfig::KEY_LIVE_MYTEAM_STATS_REQUEST, game().matche_ID);
    if (!isFristTime)
        path = api::path(path, game().Joined_Team_ID);
    auto request = api::get<MyStatsResponse>(path);
    request.then([this](const auto& reply) { showStats(*reply.data); });
    if (isloading)
        request.holding(loading());
    // The reply of an earlier choice of team would draw the wrong team.
    _request.end();
    _request = start(std::move(request));
}

void MyStats::showStats(const MyStatsResponceData& stats)
{
    _players = stats.Players;
    myStatsContainer.assign(ui::rowsOf(_players, [](const PlayerDataResponce& player) {
        return MyStatsPrefab{
            .player_Name = player.PlayerName,
            .points = core::shortest(player.Points),
            .role = player.Role,
            .team_Name = player.TeamShortName,
            .sideA = player.Team == "teamA",
            .image = player.Image,
            .selected = player.IsSelected,
            .badge = player.IsCaptain  ? "C"
                : player.IsViceCaptain ? "VC"
                                       : "",
        };
    }));
    // A reply without teams keeps the chips and _teams as they are. It also leaves isFristTime
    // set, so the next request again names no team.
    if (!stats.Teams)
        return;
    _teams = *stats.Teams;
    // The flag is cleared even when the list of teams is empty. Later replies skip this step and
    // so keep the team the user chose.
    if (std::exchange(isFristTime, false) && !_teams.empty()) {
        game().Team_Number = _teams.front().teamnumber;
        game().Joined_Team_ID = _teams.front().id;
    }
    myStatsTeamContainer.assign(ui::rowsOf(_teams, [](const TemesResponce& team) {
        return MyStatsTeams{
            .team_Number = "T" + QString::number(team.teamnumber),
            .points = core::shortest(team.points) + " pts",
            .chosen = team.teamnumber == game().Team_Number,
        };
    }));
}

} // namespace lobby
