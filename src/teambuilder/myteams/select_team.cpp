#include "teambuilder/myteams/select_team.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "teambuilder/screens.h"

namespace teambuilder {
namespace {

bool isSwitching()
{
    return core::Screen::game().Contest_Team == core::Switch_Join::switch_Team;
}

} // namespace

SelectTeam::SelectTeam(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    Button_Join.onClick([this] { Join_Contest(); });
    Button_CreateTeam.onClick([this] {
        hide();
        emit newTeamAsked();
    });
    backRuns(btn_back, [this] { hide(); });
}

void SelectTeam::GetJoin_ID(int row)
{
    if (!MyTeam_Container.at(row))
        return;
    ticked = row;
    game().Joined_Team_ID = _teams[row].ID;
    Button_Join.enabled = true;
}

void SelectTeam::onShow()
{
    teams_Name.text = matchTitle();
    ticked = -1;
    Button_Join.enabled = false;
    Button_Join.text = isSwitching() ? "Switch" : "Join";
    No_Data.hide();
    MyTeam_Container.clear();
    GetMyTeam();
}

void SelectTeam::GetMyTeam()
{
    QString path = api::path(ServerConfig::KEY_MYTEAM_REQUEST, game().matche_ID);
    if (isSwitching())
        path = api::query(path, {"team_id=" + QString::number(game().Switch_Team_ID)});
    start(api::get<MyTeamResponse>(path).holding(loading()).then([this](const auto& reply) {
        _teams = *reply.data;
        MyTeam_Container.assign(ui::rowsOf(_teams, cardOf));
        No_Data.visible = _teams.empty();
    }));
}

void SelectTeam::Join_Contest()
{
    if (!isSwitching()) {
        emit joinAsked();
        return;
    }
    const TeamSwitchRequest request{game().Joined_Team_ID, game().matche_ID};
    start(
        api::post<TeamSwitchResponse>(api::path(ServerConfig::KEY_SWITCH_TEAM_REQUEST, game().Switch_Team_ID), request)
            .holding(loading())
            .holding(Button_Join)
            .then([this](const auto& reply) {
                greenToast(reply.message);
                hide();
                emit teamSwitched();
            }));
}

} // namespace teambuilder
