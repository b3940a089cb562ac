#pragma once

#include "core/screen.h"
#include "platform/ui/list.h"
#include "teambuilder/myteams/team_card.h"

namespace teambuilder {

/// Picks the saved team to join a level with or, as `GameManager::Contest_Team` says, to switch an entry to.
class SelectTeam : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, teams_Name)
    UI_LIST(teambuilder::MyTeamPrefab, MyTeam_Container)
    UI_CONTROL(ui::Control, No_Data)
    /// The row with the tick, or -1.
    UI_PROPERTY(int, ticked, -1)
    UI_CONTROL(ui::Button, Button_Join)
    UI_CONTROL(ui::Button, Button_CreateTeam)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit SelectTeam(core::Screen* parent);

    Q_INVOKABLE void GetJoin_ID(int row);

signals:
    /// With the team in `GameManager::Joined_Team_ID`.
    void joinAsked();
    void teamSwitched();
    void newTeamAsked();

private:
    void onShow() override;
    void GetMyTeam();
    void Join_Contest();

    std::vector<MyTeam_ListResponse> _teams;
};

} // namespace teambuilder
