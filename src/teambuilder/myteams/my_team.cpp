#include "teambuilder/myteams/my_team.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "teambuilder/screens.h"

namespace teambuilder {

MyTeam::MyTeam(Screen* parent)
    : Screen(parent, core::Layer::Embedded)
{
}

void MyTeam::TeamPreview(int row)
{
    if (!MyTeam_Container.at(row))
        return;
    const MyTeam_ListResponse& team = _teams[row];
    selection().GetAllData(team);
    preview().OpenSaved(*this, team.ID, team.Points, Preview::Access::Editable);
}

void MyTeam::onShow()
{
    upcoming = game().MatchesStatus == core::Matches::Upcoming;
    No_Data.hide();
    MyTeam_Container.clear();
    if (game().MatchesStatus == core::Matches::Live)
        every(20s, [this] { APICall(); });
    GetMyTeam();
    if (_request.running())
        _request.keep(loading().hold());
}

void MyTeam::GetMyTeam()
{
    _request.end();
    _request = start(api::get<MyTeamResponse>(api::path(ServerConfig::KEY_MYTEAM_REQUEST, game().matche_ID))
                         .then([this](const auto& reply) {
                             _teams = *reply.data;
                             MyTeam_Container.assign(ui::rowsOf(_teams, cardOf));
                             No_Data.visible = _teams.empty();
                             // The server's list holds the teams that a save whose reply was lost has made too.
                             game().myTeam_Count = int(_teams.size());
                             if (_teams.size() == 1)
                                 game().Joined_Team_ID = _teams.front().ID;
                             emit teamsListed();
                         }));
}

void MyTeam::APICall()
{
    emit liveScoreWanted();
    GetMyTeam();
}

void MyTeam::rework(int row, bool asClone)
{
    if (!MyTeam_Container.at(row))
        return;
    selection().GetAllData(_teams[row]);
    builder().OpenSaved(*this, asClone);
}

} // namespace teambuilder
