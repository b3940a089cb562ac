#pragma once

#include "core/records/contests.h"
#include "core/screen.h"
#include "platform/ui/list.h"

namespace lobby {

/// One player of a pair; `present` is false where the reply left that side out.
struct CompareSide {
    bool present = false;
    int id = 0;
    QString player_Name = {};
    QString player_Role = {};
    QString team_Name = {};
    QString player_Points = {};
    QString art = {};
    /// "C", "VC" or nothing.
    QString badge = {};
    bool sideA = false;
};
BOOST_DESCRIBE_STRUCT(CompareSide, (),
                      (present, id, player_Name, player_Role, team_Name, player_Points, art, badge, sideA))

/// The user's player beside the opponent's.
struct CompareTeamPrefab {
    CompareSide own;
    CompareSide opponent;
};
BOOST_DESCRIBE_STRUCT(CompareTeamPrefab, (), (own, opponent))

/// Two teams that met in a contest: the players both picked, those only one picked, and those both picked as
/// different leaders.
class CompareTeam : public core::Screen, public scene::Single<CompareTeam> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Image, player_iamge)
    UI_PROPERTY(QString, opponent_img, QString())
    UI_CONTROL(ui::Label, ownTeam_Name)
    UI_CONTROL(ui::Label, opponentTeam_Name)
    UI_CONTROL(ui::Label, ownTeam_Points)
    UI_CONTROL(ui::Label, opponentTeam_Points)
    UI_CONTROL(ui::Label, message)
    UI_CONTROL(ui::Label, common_Player_Message)
    UI_CONTROL(ui::Label, different_Player_Message)
    UI_CONTROL(ui::Label, commom_Player_Different_Caps_Message)
    UI_LIST(lobby::CompareTeamPrefab, common_PlayerContainer)
    UI_LIST(lobby::CompareTeamPrefab, different_PlayerContainer)
    UI_LIST(lobby::CompareTeamPrefab, common_Player_different_capsContainer)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit CompareTeam(const core::Context& context);

    /// Shows the screen with a comparison; `opponent_Image` may be empty.
    void CompareTeamData(const core::TeamsResponseData& teams, const QString& opponent_Image);

    /// `list` 0 is the common players, 1 the different ones, 2 those with different leaders.
    Q_INVOKABLE void ShowPoints(int list, int row, bool opponent);

private:
    std::array<std::vector<std::vector<core::Player>>, 3> _pairs;
};

/// The side of a pair; null where the pair is short.
const core::Player* playerOf(const std::vector<core::Player>& pair, bool opponent);

} // namespace lobby
