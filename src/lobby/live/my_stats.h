#pragma once

#include "core/screen.h"
#include "lobby/live/records.h"
#include "platform/ui/list.h"

namespace lobby {

struct MyStatsTeams {
    QString team_Number;
    QString points;
    bool chosen;
};
BOOST_DESCRIBE_STRUCT(MyStatsTeams, (), (team_Number, points, chosen))

struct MyStatsPrefab {
    QString player_Name;
    QString points;
    QString role;
    QString team_Name;
    bool sideA;
    QString image;
    /// In the team whose points these are.
    bool selected;
    /// "C", "VC" or nothing.
    QString badge;
};
BOOST_DESCRIBE_STRUCT(MyStatsPrefab, (), (player_Name, points, role, team_Name, sideA, image, selected, badge))

/// The live points of the players, with those of one of the user's teams marked: a tab page of the live screen.
class MyStats : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_LIST(lobby::MyStatsTeams, myStatsTeamContainer)
    UI_LIST(lobby::MyStatsPrefab, myStatsContainer)

public:
    explicit MyStats(core::Screen* parent);

    Q_INVOKABLE void SwitchTeam(int chip);
    Q_INVOKABLE void ShowPoints(int row);

signals:
    /// Every 20 seconds of a live match.
    void liveScoreWanted();

private:
    void onShow() override;
    void MyStatsRequest();
    void showStats(const MyStatsResponceData& stats);

    std::vector<TemesResponce> _teams;
    std::vector<PlayerDataResponce> _players;
    bool isloading = true;
    bool isFristTime = true;
    scene::Task _request;
};

} // namespace lobby
