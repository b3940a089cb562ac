#pragma once

#include "core/screen.h"
#include "platform/ui/list.h"
#include "teambuilder/myteams/team_card.h"

namespace teambuilder {

/// The user's teams for the selected match: a tab page of the contest screen and of the live screen.
class MyTeam : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_PROPERTY(bool, upcoming, true)
    UI_LIST(teambuilder::MyTeamPrefab, MyTeam_Container)
    UI_CONTROL(ui::Control, No_Data)

public:
    explicit MyTeam(core::Screen* parent);

    Q_INVOKABLE void EditTeam(int row) { rework(row, false); }
    Q_INVOKABLE void CloneTeam(int row) { rework(row, true); }
    Q_INVOKABLE void TeamPreview(int row);
    /// Lists the server's teams, and counts them, shown or not.
    void GetMyTeam();

signals:
    void teamsListed();
    /// Every 20 seconds of a live match.
    void liveScoreWanted();

private:
    void onShow() override;
    void APICall();
    void rework(int row, bool asClone);

    std::vector<MyTeam_ListResponse> _teams;
    scene::Task _request;
};

} // namespace teambuilder
