#pragma once

#include "lobby/contests/joined_contest_list.h"
#include "lobby/live/my_stats.h"
#include "teambuilder/myteams/my_team.h"

namespace lobby {

/// A running or finished match: the score, and the user's contests, teams and players' points.
class LiveMatch : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, teames_Name)
    /// " Live" or " Completed".
    UI_CONTROL(ui::Label, status)
    UI_PROPERTY(bool, live, false)
    UI_PROPERTY(QString, teamA_Logo, QString())
    UI_PROPERTY(QString, teamB_Logo, QString())
    UI_CONTROL(ui::Label, teamA_Name)
    UI_CONTROL(ui::Label, teamB_Name)
    UI_CONTROL(ui::Label, teamA_Score)
    UI_CONTROL(ui::Label, teamA_Score2)
    UI_CONTROL(ui::Label, teamB_Score)
    UI_CONTROL(ui::Label, teamB_Score2)
    UI_CONTROL(ui::Label, status_Note)
    UI_CONTROL(ui::Choice, JoinedContest_MyTeam)
    UI_MEMBER(lobby::JoinedContestList, joinedContests)
    UI_MEMBER(teambuilder::MyTeam, myTeams)
    UI_MEMBER(lobby::MyStats, myStats)
    UI_CONTROL(ui::Button, Button_MyKeys)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit LiveMatch(const core::Context& context);

    void LiveMatchScoreRequest();

signals:
    void left();
    void myKeysAsked();

private:
    enum Tab { JoinedContest, MyTeams, Stats };

    void onShow() override;
    void onHide() override;
    void showTab(Tab tab);
    void labelTabs();
    void showScore(const LiveMatchScoreResponseData& score);
    void resetScore();

    scene::Task _score;
};

/// "145/3 (18.4)", or a kabaddi side's points, for the innings that a side has played. Only two fit the header.
std::array<QString, 2> inningsTexts(const std::vector<LiveMatchScoreData>& innings, int sportId, bool firstTeam);

} // namespace lobby
