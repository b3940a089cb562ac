/*
 * Shows the scoring breakdown of one player in a dialog. The caller stores the player's id in
 * game() and then calls show(); onShow empties the list and requests the details, and showPoints
 * fills the labels and rows from the reply.
 */
#include "lobby/live/player_points_details.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace lobby {

PlayerPointsDetails::PlayerPointsDetails(const core::Context& context)
    : Screen(context, core::Layer::Dialog)
{
    backRuns(btn_back, [this] { hide(); });
}

void PlayerPointsDetails::onShow()
{
    // The single dialog serves one player after another, so the rows of the last one are removed
    // before the new request holds the list.
    playerPointsContainer.clear();
    PointsDetails();
}

void PlayerPointsDetails::PointsDetails()
{
    // Cricket has its own request; every other sport uses the kabaddi one.
    const auto path = game().l_currentSportType == core::cricketId ? ServerConfig::KEY_PLAYER_POINT_REQUEST
                                                                   : ServerConfig::KEY_KABADDI_PLAYER_POINT_REQUEST;
    start(api::get<PlayerScoreDetailsResponce>(api::path(path, game().Player_ID))
              .holding(playerPointsContainer)
              .then([this](const auto& reply) {
                  // A reply without data leaves the list as onShow emptied it.
                  if (reply.data)
                      showPoints(*reply.data);
              }));
}

void PlayerPointsDetails::showPoints(const PlayerScoreDetail& detail)
{
    const PlayerDetail& player = detail.PlayerDetail;
    player_Image = player.Image;
    player_Name.text = player.Name;
    team_Name.text = player.Team;
    points.text = QString::number(player.Points);
    credite.text = core::shortest(player.Credit);
    // The record type needs its namespace here, because inside this class the plain name means the
    // method PointsDetails.
    playerPointsContainer.assign(ui::rowsOf(detail.Stats, [](const lobby::PointsDetails& stat) {
        return PlayerPointPrefab{
            .event_Name = stat.Name,
            .actual = stat.Name == "Total Points" ? QString() : stat.Score,
            .points = stat.Point,
        };
    }));
}

} // namespace lobby
