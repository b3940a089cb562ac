#pragma once

#include "core/screen.h"
#include "teambuilder/records.h"

namespace teambuilder {

/// The sheet with one player's information.
class PlayerDetails : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(QString, art, QString())
    UI_CONTROL(ui::Label, player_Name)
    UI_CONTROL(ui::Label, team_Name)
    UI_CONTROL(ui::Label, role)
    UI_CONTROL(ui::Label, points)
    UI_CONTROL(ui::Label, credits)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit PlayerDetails(core::Screen* parent);

    void Open(const teambuilder::PoolPlayer& player, const QString& roleArt);

private:
    void ShowPlayerDetail(const PlayerDetailsResponseData& data);
};

} // namespace teambuilder
