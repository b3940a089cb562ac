#pragma once

#include "core/state/enums.h"
#include "core/widgets/start_countdown.h"
#include "platform/ui/list.h"
#include "teambuilder/builder/player_details.h"
#include "teambuilder/rules/selection.h"

namespace teambuilder {

inline constexpr auto matchStartedText = "Match has already started. You cannot join now.";

struct PlayerListPrefab {
    /// The title of the section that this row begins.
    QString heading;
    QString art;
    QString playerName;
    QString teamshortName;
    bool sideA;
    QString selBY;
    QString avgPoints;
    QString credites;
    /// 0 playing, 1 substitute, 2 not playing.
    int lineUp;
    /// Empty until the line-ups are out.
    QString isPlaying;
    bool picked;
};
BOOST_DESCRIBE_STRUCT(PlayerListPrefab, (),
                      (heading, art, playerName, teamshortName, sideA, selBY, avgPoints, credites, lineUp, isPlaying,
                       picked))

/// Where the user picks the players of a new team, or reworks a saved one. However it is left, the team is dropped.
class PlayerList : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, teamStatus)
    UI_CONTROL(ui::Label, maxPlayerText)
    UI_CONTROL(ui::Label, time_Reminning)
    UI_PROPERTY(QString, teamA_Logo, QString())
    UI_PROPERTY(QString, teamB_Logo, QString())
    UI_CONTROL(ui::Label, shortNameTeamA)
    UI_CONTROL(ui::Label, shortNameTeamB)
    UI_CONTROL(ui::Label, teamA_Counttext)
    UI_CONTROL(ui::Label, teamB_Counttext)
    UI_CONTROL(ui::Label, totalCreditText)
    UI_PROPERTY(int, selectPlayerCount, 0)
    UI_PROPERTY(int, teamSize, 0)
    UI_CONTROL(ui::Choice, Player_Selection)
    UI_CONTROL(ui::Label, playerSelect_Msg)
    UI_CONTROL(ui::Button, Credits_Filter)
    /// Shown once the user has sorted; on for the dearest first.
    UI_CONTROL(ui::Toggle, arrow)
    UI_LIST(teambuilder::PlayerListPrefab, playerScroll)
    UI_CONTROL(ui::Button, Button_Back)
    UI_CONTROL(ui::Button, Button_Preview)
    UI_CONTROL(ui::Button, Button_Next)

public:
    explicit PlayerList(const core::Context& context, int sportId = core::cricketId);

    /// Each fetches the pool as a task of `opener` and then shows the builder. `purpose` is what follows the save.
    void OpenNew(core::Screen& opener, core::CreateTeam purpose);
    /// For the team that `Selection::GetAllData` was last given.
    void OpenSaved(core::Screen& opener, bool asClone);

    Q_INVOKABLE void GetPlayerData(int row);
    Q_INVOKABLE void GetPlayerDetails(int row);
    void Time_Out();

signals:
    void opened();
    /// The user went back without saving.
    void left();
    /// The user has read that it is too late for this match.
    void matchStarted();
    void hintFlashed();

private:
    void onHide() override;

    void ShowPlayerList(const core::PlayerResponse& playerData);
    void showHeader();
    void showRole();
    void showRows();
    void sortByCredit(bool dearestFirst);
    void flash(const QString& hint);
    PoolPlayer* playerAt(int row) const;

    void Filter();
    void Next();
    void Back();

    const Sport& _sport;
    /// The pool, in the order in which it is listed.
    std::vector<PoolPlayer> sortedPlayers;
    /// The players of the rows; they point into `sortedPlayers`.
    std::vector<PoolPlayer*> _listed;
    PlayerDetails playerInfo{this};
    core::StartCountdown _countdown{*this, time_Reminning};
};

class KabaddiPlayerList : public teambuilder::PlayerList {
    Q_OBJECT

public:
    explicit KabaddiPlayerList(const core::Context& context)
        : PlayerList(context, core::kabaddiId)
    {
    }
};

} // namespace teambuilder
