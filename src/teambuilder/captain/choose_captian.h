#pragma once

#include "core/widgets/start_countdown.h"
#include "platform/ui/list.h"

namespace teambuilder {

struct ChooseCaptianPrefab {
    int playerId;
    QString art;
    QString playerName;
    QString teamShortName;
    bool sideA;
    QString role;
    QString avgPoints;
    int captainBy;
    int viceCaptainBy;
    bool captain;
    bool viceCaptain;
};
BOOST_DESCRIBE_STRUCT(ChooseCaptianPrefab, (),
                      (playerId, art, playerName, teamShortName, sideA, role, avgPoints, captainBy, viceCaptainBy,
                       captain, viceCaptain))

/// Names the captain and the vice-captain of the team in the builder beneath it, and saves that team.
class ChooseCaptian : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, teams_Name)
    UI_CONTROL(ui::Label, time_Reminning)
    UI_PROPERTY(QString, teamA_Logo, QString())
    UI_PROPERTY(QString, teamB_Logo, QString())
    UI_LIST(teambuilder::ChooseCaptianPrefab, captainContainer)
    UI_CONTROL(ui::Button, Button_Preview)
    UI_CONTROL(ui::Button, Button_SaveTeam)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit ChooseCaptian(const core::Context& context);

    Q_INVOKABLE void GetCaptainData(int playerId);
    Q_INVOKABLE void GetVice_CaptainData(int playerId);

signals:
    /// The team is saved as `GameManager::Joined_Team_ID`, and the builder has closed.
    void eventOnSucess();

private:
    void onShow() override;
    void ShowPlayerList();
    void SaveTeam();

    core::StartCountdown _countdown{*this, time_Reminning};
};

} // namespace teambuilder
