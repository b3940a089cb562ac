#pragma once

#include "core/screen.h"
#include "core/state/enums.h"
#include "platform/ui/list.h"
#include "teambuilder/rules/sport.h"

namespace teambuilder {

struct PreviewPrefab {
    int matchplayerId;
    QString art;
    QString playerName;
    bool sideA;
    /// "C", "VC" or nothing.
    QString badge;
    /// Credits before the match, points from its start.
    QString credits;
    bool announced;
    bool isPlaying;
};
BOOST_DESCRIBE_STRUCT(PreviewPrefab, (), (matchplayerId, art, playerName, sideA, badge, credits, announced, isPlaying))

/// The players of one role, in one or two rows.
struct PreviewBand {
    QString title;
    std::vector<PreviewPrefab> firstRow;
    std::vector<PreviewPrefab> secondRow;
};
BOOST_DESCRIBE_STRUCT(PreviewBand, (), (title, firstRow, secondRow))

/// A team laid out on the field, over whichever screen opened it. `GameManager::MatchesStatus` decides between
/// credits and points.
class Preview : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_PROPERTY(QString, fieldArt, QString())
    /// The height that the field is drawn at, unless the field is taller: that of the window, which the field fits in,
    /// or the drawing's own if that is higher.
    UI_PROPERTY(int, fieldArtHeight, 0)
    UI_PROPERTY(bool, upcoming, true)
    UI_CONTROL(ui::Label, teams_Name)
    UI_CONTROL(ui::Label, selectedPlayer_Count)
    UI_CONTROL(ui::Label, TeamA_Name)
    UI_CONTROL(ui::Label, TeamB_Name)
    UI_CONTROL(ui::Label, teamA_PlayerCount)
    UI_CONTROL(ui::Label, teamB_PalyerCount)
    UI_CONTROL(ui::Label, credits_Left)
    UI_CONTROL(ui::Label, totalPoints)
    UI_LIST(teambuilder::PreviewBand, bands)
    UI_CONTROL(ui::Button, Button_EditTeam)
    UI_CONTROL(ui::Button, btn_back)

public:
    /// `Editable` is for the team that `Selection::GetAllData` was last given, and only until the match starts.
    enum class Access { ReadOnly, Editable };

    explicit Preview(const core::Context& context, int sportId = core::cricketId);

    /// Shows the team that is being built.
    void ShowPlayerList();
    /// Fetches a saved team, as a task of `opener`, and shows it.
    void OpenSaved(core::Screen& opener, int teamId, float points, Access access);

    Q_INVOKABLE void ShowPlayerPoints(int id);

signals:
    /// For the player in `GameManager::Player_ID`.
    void playerPointsAsked();

private:
    void ShowPlayerListByResponce(const core::TeamPreviewResponseData& playerData, Access access);
    void draw(const core::TeamPlayerCount& counts, const std::vector<PoolPlayer>& players, Access access);
    PreviewPrefab tokenOf(const PoolPlayer& player) const;
    void prepareField();
    void EditTeam();

    const Sport& _sport;
    bool _savedTeam = false;
};

class KabaddiPreview : public teambuilder::Preview {
    Q_OBJECT

public:
    explicit KabaddiPreview(const core::Context& context)
        : Preview(context, core::kabaddiId)
    {
    }
};

} // namespace teambuilder
