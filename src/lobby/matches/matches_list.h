#pragma once

#include "core/screen.h"
#include "lobby/matches/match_row.h"
#include "platform/ui/list.h"

namespace lobby {

struct SportTypePrefabs {
    int sportId;
    QString sportName;
    QString sportIcon;
};
BOOST_DESCRIBE_STRUCT(SportTypePrefabs, (), (sportId, sportName, sportIcon))

/// The Matches tab: the upcoming, live or completed matches of one sport.
class MatchesList : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_LIST(lobby::SportTypePrefabs, m_sportListContainer)
    /// The sport of the rows.
    UI_PROPERTY(int, listedSport, core::cricketId)
    /// In the order of `core::Matches`.
    UI_CONTROL(ui::Choice, Matche_List)
    UI_CONTROL(ui::Toggle, MyMatches)
    UI_LIST(lobby::MatchesListPrefab, matchesListContainer)
    UI_CONTROL(ui::Label, nodata_Text)
    UI_CONTROL(ui::Button, joinContestButton)

public:
    explicit MatchesList(const core::Context& context);

    /// Shows the screen with the upcoming matches that Play Now has fetched.
    void ShowUpcoming(const core::MatchesListResponseData& matchesData);

    Q_INVOKABLE void SportButtonClicked(int sportId);
    Q_INVOKABLE void Contest(int row);

signals:
    /// For both, `GameManager` holds the match. Whoever opens a screen for it hides this one.
    void upcomingMatchOpened();
    void startedMatchOpened();

private:
    /// What opening a listed match and counting down to it read; its row holds the rest. A list of thousands kept
    /// every field of every reply.
    struct Listed {
        int id;
        QString matchKey;
        int totalTeams;
        int teamId;
        bool lineUpsOut;
        std::optional<core::Matches> stage;
        bool countsDown;
        QString startDate;
        scene::Deadline start;

        bool started() const { return countsDown && start.passed(); }
    };

    void onShow() override;
    void onHide() override;

    core::Matches tab() const { return core::Matches(Matche_List.index()); }
    void selectTab(core::Matches chosen);
    void openTab(core::Matches chosen);
    void clearRows();

    void SportTypeListRequest();
    void ReferMatchList();
    void LoadMore();
    QString pathOf(int page) const;
    void ShowMatchesList(const core::MatchesListResponseData& matchesData, int page);
    void runCountdowns(std::vector<MatchesListPrefab> rows);
    void showRows(std::vector<MatchesListPrefab> rows);
    void tickRows();

    std::vector<Listed> _matches;
    int currentPage = 1;
    scene::Task _request;
    scene::Task _ticking;
};

} // namespace lobby
