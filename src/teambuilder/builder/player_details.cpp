#include "teambuilder/builder/player_details.h"

#include "core/server/api.h"

namespace teambuilder {

PlayerDetails::PlayerDetails(Screen* parent)
    : Screen(parent, core::Layer::Dialog)
{
    backRuns(btn_back, [this] { hide(); });
}

void PlayerDetails::Open(const PoolPlayer& player, const QString& roleArt)
{
    // Until the reply, the popup shows what it showed last.
    show();
    start(api::get<PlayerDetailsResponse>(api::path(ServerConfig::KEY_PLAYER_DETAIL_REQUEST, player.Playerid))
              .needingData()
              .then([this, roleArt](const auto& reply) {
                  art = roleArt;
                  ShowPlayerDetail(*reply.data);
              }));
}

void PlayerDetails::ShowPlayerDetail(const PlayerDetailsResponseData& data)
{
    player_Name.text = data.player_name;
    team_Name.text = data.team_name;
    role.text = data.role;
    points.text = QString::number(data.points);
    credits.text = QString::number(data.credits);
}

} // namespace teambuilder
