#include "teambuilder/captain/choose_captian.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "teambuilder/screens.h"

namespace teambuilder {
namespace {

SelectPlayerListRequest saveRequestOf(const core::GameManager& game)
{
    QStringList ids;
    for (const int id : game.selectedPlayerID)
        ids.append(QString::number(id));
    return {
        .matchkey = game.matchkey,
        .players = ids.join(u','),
        .vicecaptain = game.viceCaptain_ID,
        .captain = game.captain_ID,
        .listmatch_id = game.matche_ID,
    };
}

} // namespace

ChooseCaptian::ChooseCaptian(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    Button_Preview.onClick([] { preview().ShowPlayerList(); });
    Button_SaveTeam.onClick([this] { SaveTeam(); });
    backRuns(btn_back, [this] { hide(); });
}

void ChooseCaptian::GetCaptainData(int playerId)
{
    selection().GetCaptainData(playerId);
    ShowPlayerList();
}

void ChooseCaptian::GetVice_CaptainData(int playerId)
{
    selection().GetVice_CaptainData(playerId);
    ShowPlayerList();
}

void ChooseCaptian::onShow()
{
    teams_Name.text = matchTitle();
    teamA_Logo = game().teamA_Logo;
    teamB_Logo = game().teamB_Logo;
    // The builder's countdown runs on beneath, and it alone announces the start.
    _countdown.run(game().Time_Remaning, {});
    selection().forgetDroppedCaptains();
    ShowPlayerList();
    emit captainContainer.scrollToStartRequested();
}

void ChooseCaptian::ShowPlayerList()
{
    captainContainer.assign(ui::rowsOf(game().SelectdPlayer, [](const PoolPlayer& player) {
        return ChooseCaptianPrefab{
            .playerId = player.ID,
            .art = selectedSport().artOf(player.Role),
            .playerName = player.Name,
            .teamShortName = player.TeamDetail.short_name,
            .sideA = isSideA(player),
            .role = player.ShortRole,
            .avgPoints = core::shortest(player.Points),
            .captainBy = player.CaptainSelectedBy,
            .viceCaptainBy = player.ViceCaptainSelectedBy,
            .captain = player.ID == game().captain_ID,
            .viceCaptain = player.ID == game().viceCaptain_ID,
        };
    }));
}

void ChooseCaptian::SaveTeam()
{
    if (game().captain_ID == 0)
        return redToast(Constants::MSG_CAPTION_SCREEN_CPTION);
    if (game().viceCaptain_ID == 0)
        return redToast(Constants::MSG_CAPTION_SCREEN_VICE_CPTION);

    const bool updating = game().selectedTeamPanel == core::Team::Edit && !game().isClone;
    const QString& base = selectedSport().savePath;
    const QString path = updating ? api::path(base, game().Joined_Team_ID) : base;
    start(api::post<SelectPlayerListResponce>(path, saveRequestOf(game()))
              .holding(loading())
              .holding(Button_SaveTeam)
              .then([this, updating](const auto& reply) {
                  greenToast(reply.message);
                  game().myTeam_Count += updating ? 0 : 1;
                  if (reply.data)
                      game().Joined_Team_ID = reply.data->ID;
                  builder().hide();
                  emit eventOnSucess();
              })
              .orElse([](const QString& message) {
                  if (message == matchStartedText)
                      builder().Time_Out();
                  else
                      popup(message);
              }));
}

} // namespace teambuilder
