#pragma once

#include "core/widgets/open_url_screen.h"
#include "lobby/leaderboard/records.h"
#include "platform/ui/list.h"

namespace lobby {

struct StandingRow {
    QString teamName;
    QString points;
    QString rank;
    bool ranked;
    bool own;
    /// The address of the team's picture, loaded when its row is made: a board may hold thousands.
    QString portrait = {};
};
BOOST_DESCRIBE_STRUCT(StandingRow, (), (teamName, points, rank, ranked, own, portrait))

/// One of the server's leaderboards at a time: its first three on a podium, the rest as rows, and its prize page.
class LeaderBoard : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Home")

    UI_CONTROL(ui::Button, m_backButton)
    UI_CONTROL(ui::Choice, m_dropDown)
    UI_CONTROL(ui::Button, m_prizeBreakDown)
    UI_LIST(StandingRow, podium)
    UI_LIST(StandingRow, m_leaderboardContainer)

public:
    explicit LeaderBoard(core::Screen* parent);

    /// Shows the panel on the first of these leaderboards.
    void Open(std::vector<LeaderboardListResponseData> list);

signals:
    void closed();

private:
    void select(int index);
    void LeaderBoardRequestData(int id);
    void OnBreakDownPrizeChanged();

    std::vector<LeaderboardListResponseData> leaderboardItems;
    QString m_webViewUrl;
    core::OpenURLScreen PageOpen{this};
};

} // namespace lobby
