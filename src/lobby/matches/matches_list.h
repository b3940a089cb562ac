#pragma once

#include "core/screen.h"
#include "lobby/matches/match_row.h"
#include "platform/ui/list.h"

#include <optional>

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
    struct Facts {
        int id;
        QString matchKey;
        int totalTeams;
        int teamId;
        bool lineUpsOut;
        std::optional<core::Matches> stage;
        bool countsDown;
        QString startDate;
        /// To the start, as the reply gave it: the deadline is set from it where the clock is read.
        int secondsLeft;
    };
    struct Listed : Facts {
        /// Set on the GUI thread, where the clock is read, once the reply has come.
        std::optional<scene::Deadline> start;

        /// `now` is the clock's `elapsed()`, read once for all the matches.
        bool startedBy(scene::Millis now) const { return countsDown && start && start->at() <= now; }
    };
    /// What a reply makes, where it is read: the facts and rows of the matches that had not started by then.
    struct Fetched {
        /// Made where the reply is read, as one vector of 10,000 made on the GUI thread took it 3 ms.
        std::vector<Listed> matches;
        std::vector<MatchesListPrefab> rows;
        std::vector<core::RolesResponce> roles;
        /// Matches started or not, which tells whether the server holds another page.
        std::ptrdiff_t received = 0;
    };
    static Fetched fetch(const core::MatchesListResponseData& matchesData);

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
    void ShowMatchesList(Fetched& fetched, int page);
    void runCountdowns();
    void dropStarted();
    QString countdownAt(int row) const;

    std::vector<Listed> _matches;
    int currentPage = 1;
    scene::Task _request;
    scene::Task _ticking;
};

} // namespace lobby
