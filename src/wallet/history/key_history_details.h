#pragma once

#include "core/records/contests.h"
#include "core/screen.h"
#include "platform/ui/list.h"

namespace wallet {

/// One contest won: the user's team beside the opponent's.
struct WonContestRow {
    QString userTeam = {};
    QString userNumber = {};
    QString userPoints = {};
    QString userRank = {};
    QImage userPicture = {};
    QString opponentTeam = {};
    QString opponentNumber = {};
    QString opponentPoints = {};
    QString opponentRank = {};
    QString opponentImage = {};
    /// Whether both teams are known, so that they can be compared.
    bool comparable = false;
};
BOOST_DESCRIBE_STRUCT(WonContestRow, (),
                      (userTeam, userNumber, userPoints, userRank, userPicture, opponentTeam, opponentNumber,
                       opponentPoints, opponentRank, opponentImage, comparable))

/// The one-to-one contests that the keys of a level won in a match. Either team opens on the field, and the two can
/// be compared.
class KeyHistoryDetails : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the key history")

    UI_LIST(WonContestRow, winningContestDetailsContainer)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit KeyHistoryDetails(core::Screen* parent);

    /// Shows the contests of the level in the match, in place of any shown before.
    void WinningContestData(int ladder_ID, int matche_ID);

    /// `side` 0 is the user's team, 1 the opponent's.
    Q_INVOKABLE void TeamPreview(int index, int side);
    Q_INVOKABLE void TeamCompare(int index);

signals:
    /// The comparison of the two teams, for the screen that lays it out.
    void comparisonArrived(const core::TeamsResponseData& teams, const QString& opponentImage);

private:
    struct Side {
        int joinId = 0;
        float points = 0;
    };
    struct Contest {
        std::array<Side, 2> sides;
        QString opponentImage;
    };

    WonContestRow SetDetails(const core::JoinedContestDetailsResponseData& contest, Contest& kept) const;

    std::vector<Contest> _contests;
};

} // namespace wallet
