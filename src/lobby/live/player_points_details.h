#pragma once

#include "core/screen.h"
#include "lobby/live/records.h"
#include "platform/ui/list.h"

namespace lobby {

struct PlayerPointPrefab {
    QString event_Name;
    QString actual;
    QString points;
};
BOOST_DESCRIBE_STRUCT(PlayerPointPrefab, (), (event_Name, actual, points))

/// How the player in `GameManager::Player_ID` scored, event by event, over a preview, My Stats or a comparison.
class PlayerPointsDetails : public core::Screen, public scene::Single<PlayerPointsDetails> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_PROPERTY(QString, player_Image, QString())
    UI_CONTROL(ui::Label, player_Name)
    UI_CONTROL(ui::Label, team_Name)
    UI_CONTROL(ui::Label, points)
    UI_CONTROL(ui::Label, credite)
    UI_LIST(lobby::PlayerPointPrefab, playerPointsContainer)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit PlayerPointsDetails(const core::Context& context);

private:
    void onShow() override;
    void PointsDetails();
    void showPoints(const PlayerScoreDetail& detail);
};

} // namespace lobby
