#pragma once

#include "core/state/enums.h"
#include "core/widgets/start_countdown.h"
#include "lobby/contests/confirmation_join_contest.h"
#include "lobby/contests/joined_contest_list.h"
#include "teambuilder/myteams/my_team.h"
#include "teambuilder/myteams/select_team.h"

namespace lobby {

struct ContestPrefab {
    QString level;
    QString key;
    int keyGroup;
    bool hasKeys;
    bool purchasable;
    /// Empty when nobody waits.
    QString opponentAvailable;
};
BOOST_DESCRIBE_STRUCT(ContestPrefab, (), (level, key, keyGroup, hasKeys, purchasable, opponentAvailable))

/// An upcoming match: its levels, the contests joined and the user's teams. It loads the levels when it is shown.
class MyContest : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, teames_Name)
    UI_CONTROL(ui::Label, time_Reminning)
    UI_CONTROL(ui::Choice, Contest_MyTeam)
    UI_LIST(lobby::ContestPrefab, Level_Container)
    UI_CONTROL(ui::Control, No_Data)
    UI_MEMBER(lobby::JoinedContestList, joinedLevels)
    UI_MEMBER(teambuilder::MyTeam, myTeams)
    UI_CONTROL(ui::Button, Button_PlayerList)
    UI_CONTROL(ui::Button, Button_MyKeys)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit MyContest(const core::Context& context);

    void LevelListRequest();
    Q_INVOKABLE void JoinContest_Confirmation(int row);

    /// Comes back from the builder, and goes on with what the team was being built for.
    void returnFromBuilder(bool teamSaved);
    /// Shows the new keys, and the join dialog again when the purchase began there.
    void keysBought();

    teambuilder::SelectTeam select_TeamPanel{this};
    ConfirmationJoinContest ConfirmationPanel{this};

signals:
    /// The user went back.
    void left();
    /// The user has read that it is too late for this match.
    void matchStarted();
    void myKeysAsked();
    void buyKeysAsked(const lobby::LevelData& level);

private:
    enum Tab { Levels, JoinedLevels, MyTeams };

    void onShow() override;
    void onHide() override;

    void showTab(Tab tab);
    void labelTabs();
    void showLevels(const LevelListResponse& reply);
    void confirmJoin();
    void PlayerListView(core::CreateTeam purpose);
    void Time_Out();

    std::vector<LevelData> _levels;
    scene::Task _request;
    core::StartCountdown _countdown{*this, time_Reminning};
};

} // namespace lobby
