#pragma once

#include "core/records/contests.h"
#include "core/screen.h"
#include "lobby/contests/help_request.h"
#include "lobby/live/records.h"
#include "platform/ui/list.h"

#include <QImage>

namespace lobby {

/// One side of a contest card.
struct ContestSide {
    bool present = false;
    QString team_Name = {};
    QString team_Number = {};
    QString point = {};
    QString rank = {};
    bool winner = false;
    /// The opponent's picture; the user's is `ownImage` of the card.
    QString image = {};
};
BOOST_DESCRIBE_STRUCT(ContestSide, (), (present, team_Name, team_Number, point, rank, winner, image))

/// The user's entry against the opponent's.
struct JoinedContestDetailsPrefab {
    ContestSide own;
    ContestSide opponent;
    QImage ownImage;
    /// The entry may still change its team, so the opponent's stays hidden.
    bool switchable;
    bool waiting;
    bool comparable;
    /// "Teams can be seen once the match starts", for three seconds after a tap on the opponent.
    bool notice;
};
BOOST_DESCRIBE_STRUCT(JoinedContestDetailsPrefab, (),
                      (own, opponent, ownImage, switchable, waiting, comparable, notice))

/// A level with joined contests, and, when it is open, its contests.
struct JoinedContestListPrefab {
    QString title;
    QString totalContest;
    QString team;
    QString keyName;
    int keyGroup;
    bool isActive;
    std::vector<JoinedContestDetailsPrefab> cards;
    bool hasMore;
};
BOOST_DESCRIBE_STRUCT(JoinedContestListPrefab, (),
                      (title, totalContest, team, keyName, keyGroup, isActive, cards, hasMore))

/// The levels in which the user has joined contests for the selected match: a tab page of the contest screen and of
/// the live screen. Each level opens into its contests, ten at a time.
class JoinedContestList : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_LIST(lobby::JoinedContestListPrefab, joinedContestListContainer)
    UI_CONTROL(ui::Control, No_Data)

public:
    explicit JoinedContestList(core::Screen* parent);

    void JoinedContestListRequest();

    Q_INVOKABLE void JoinedContestDetailsRequest(int row);
    Q_INVOKABLE void LoadMore(int row);
    Q_INVOKABLE void TeamPreview(int row, int card, bool opponent);
    Q_INVOKABLE void TeamCompare(int row, int card);
    Q_INVOKABLE void Switch_Team(int row, int card);
    Q_INVOKABLE void Help(int row, int card);

    HelpRequest helpPanel{this};

signals:
    /// Every 20 seconds of a live match.
    void liveScoreWanted();
    /// With `GameManager::Switch_Team_ID` set to the entry.
    void switchAsked();

private:
    struct Level {
        JoinedContestListResponseData record;
        std::vector<core::JoinedContestDetailsResponseData> contests = {};
        int currentPage = 1;
        scene::Task request = {};
        scene::Task notice = {};
    };

    void onShow() override;
    void requestPage(int row, int page);
    void showContests(int row, int page, const std::vector<core::JoinedContestDetailsResponseData>& contests);
    void forgetLevels();
    void collapse(int row);
    void redraw(int row);
    const core::JoinedContestDetailsResponseData* contestAt(int row, int card) const;

    std::vector<Level> _levels;
    bool isloading = true;
    scene::Task _request;
};

/// The user's entry in a contest, and the opponent's; null where there is none.
const core::JoinedContestUserResponseData* entryOf(const core::JoinedContestDetailsResponseData& contest, bool own);

} // namespace lobby
