#include "lobby/live/compare_team.h"

#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "lobby/live/player_points_details.h"

namespace lobby {
namespace {

/// The roles as a comparison names them, and the drawings of their players.
QString artOf(const QString& role)
{
    static const QHash<QString, QString> cricket{
        {"WK", "role-keeper"}, {"BAT", "role-batsman"}, {"AR", "role-allrounder"}, {"BOWL", "role-bowler"}};
    static const QHash<QString, QString> kabaddi{
        {"DEF", "role-defender"}, {"RAI", "role-raider"}, {"AR", "role-allrounder"}};
    const auto& arts = core::Screen::game().l_currentSportType == core::cricketId ? cricket : kabaddi;
    return arts.value(role, "avatar-placeholder");
}

CompareSide sideOf(const core::Player* player)
{
    if (!player)
        return {};
    return {
        .present = true,
        .id = player->id,
        .player_Name = player->name,
        .player_Role = player->role,
        .team_Name = player->team,
        .player_Points = core::shortest(player->points),
        .art = artOf(player->role),
        .badge = player->is_captain   ? "C"
            : player->is_vice_captain ? "VC"
                                      : "",
        .sideA = player->team_seq == "TeamA",
    };
}

} // namespace

const core::Player* playerOf(const std::vector<core::Player>& pair, bool opponent)
{
    const std::size_t side = opponent ? 1 : 0;
    return side < pair.size() ? &pair[side] : nullptr;
}

CompareTeam::CompareTeam(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    backRuns(btn_back, [this] { hide(); });
}

void CompareTeam::CompareTeamData(const core::TeamsResponseData& teams, const QString& opponent_Image)
{
    const core::TeamDetail& detail = teams.TeamDetail;
    player_iamge.picture = game().user_Image;
    opponent_img = opponent_Image;
    ownTeam_Name.text = detail.team_one_name;
    opponentTeam_Name.text = detail.team_two_name;
    ownTeam_Points.text = core::shortest(detail.team_one_points);
    opponentTeam_Points.text = core::shortest(detail.team_two_points);
    message.text = detail.message;

    const std::array<const core::CommonPlayersResponse*, 3> sections{
        &teams.Teams.common_players, &teams.Teams.different_players, &teams.Teams.same_players_different_caps};
    const std::array<ui::Label*, 3> messages{&common_Player_Message, &different_Player_Message,
                                             &commom_Player_Different_Caps_Message};
    const std::array<ui::List<CompareTeamPrefab>*, 3> lists{&common_PlayerContainer, &different_PlayerContainer,
                                                            &common_Player_different_capsContainer};
    for (std::size_t section = 0; section < sections.size(); ++section) {
        _pairs[section] = sections[section]->Players;
        messages[section]->text = sections[section]->Message;
        // An empty section is left out.
        messages[section]->visible = !_pairs[section].empty();
        lists[section]->assign(ui::rowsOf(_pairs[section], [](const std::vector<core::Player>& pair) {
            return CompareTeamPrefab{sideOf(playerOf(pair, false)), sideOf(playerOf(pair, true))};
        }));
    }
    show();
}

void CompareTeam::ShowPoints(int list, int row, bool opponent)
{
    if (list < 0 || list >= int(_pairs.size()) || row < 0 || row >= int(_pairs[list].size()))
        return;
    const core::Player* player = playerOf(_pairs[list][row], opponent);
    if (!player)
        return;
    game().Player_ID = player->id;
    PlayerPointsDetails::instance->show();
}

} // namespace lobby
