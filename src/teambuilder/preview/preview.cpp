#include "teambuilder/preview/preview.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "platform/ui/art_provider.h"
#include "teambuilder/preview/formation.h"
#include "teambuilder/screens.h"

#include <QGuiApplication>
#include <QWindow>

namespace teambuilder {
namespace {

/// The height of the field's drawing as it was drawn.
constexpr int naturalFieldHeight = 680;

} // namespace

Preview::Preview(const core::Context& context, int sportId)
    : Screen(context, core::Layer::Page)
    , _sport(sportOf(sportId))
{
    fieldArt = _sport.fieldArt;
    fieldArtHeight = naturalFieldHeight;
    Button_EditTeam.onClick([this] { EditTeam(); });
    backRuns(btn_back, [this] { hide(); });
}

void Preview::ShowPlayerList()
{
    prepareField();
    const core::GameManager& team = game();
    _savedTeam = false;
    selectedPlayer_Count.text = QString::number(team.playerCount);
    draw({team.playerCount_TeamA, team.playerCount_TeamB, team.totalCredits}, team.SelectdPlayer, Access::Editable);
}

void Preview::OpenSaved(Screen& opener, int teamId, float points, Access access)
{
    prepareField();
    game().TeamPoints = points;
    opener.start(api::get<core::TeamPreviewResponse>(api::path(ServerConfig::KEY_MYTEAM_REQUEST, "show", teamId))
                     .needingData()
                     .holding(loading())
                     .then([this, access](const auto& reply) { ShowPlayerListByResponce(*reply.data, access); }));
}

void Preview::ShowPlayerPoints(int id)
{
    game().Player_ID = id;
    emit playerPointsAsked();
}

void Preview::ShowPlayerListByResponce(const core::TeamPreviewResponseData& playerData, Access access)
{
    _savedTeam = true;
    selectedPlayer_Count.text = _sport.id == core::cricketId ? "11/11" : "7";
    draw(playerData.Teams, playerData.Players, access);
}

void Preview::draw(const core::TeamPlayerCount& counts, const std::vector<PoolPlayer>& players, Access access)
{
    // A finished match may be opened from the key history, where no match is selected.
    const bool complete = game().MatchesStatus == core::Matches::Complete;
    TeamA_Name.text = complete ? counts.TeamAName : game().teamA_Name;
    TeamB_Name.text = complete ? counts.TeamBName : game().teamB_Name;
    teams_Name.text = TeamA_Name.text() + " vs " + TeamB_Name.text();
    teamA_PlayerCount.text = QString::number(counts.TeamACount);
    teamB_PalyerCount.text = QString::number(counts.TeamBCount);
    credits_Left.text = core::shortest(counts.CreditsLeft);
    totalPoints.text = core::shortest(game().TeamPoints);
    upcoming = game().MatchesStatus == core::Matches::Upcoming;
    Button_EditTeam.visible = upcoming() && access == Access::Editable;

    bands.assign(ui::rowsOf(_sport.roles, [&](const Role& role) {
        std::vector<PreviewPrefab> tokens;
        for (const PoolPlayer& player : players) {
            if (player.Role == role.code)
                tokens.push_back(tokenOf(player));
        }
        const auto split = tokens.begin() + firstRowSize(_sport, role, int(tokens.size()), _savedTeam);
        return PreviewBand{role.bandTitle, {tokens.begin(), split}, {split, tokens.end()}};
    }));
    show();
}

PreviewPrefab Preview::tokenOf(const PoolPlayer& player) const
{
    return {
        .matchplayerId = player.MatchplayerId,
        .art = _sport.artOf(player.Role),
        .playerName = tokenName(player.Name),
        .sideA = isSideA(player),
        .badge = leaderBadge(player, game().captain_ID, game().viceCaptain_ID),
        .credits = upcoming() ? core::shortest(player.Credit) + " Cr" : core::shortest(player.Points) + " Pts",
        .announced = game().Playing11Status,
        .isPlaying = player.IsPlaying != 0,
    };
}

// The field is drawn on a thread of the pool while the team is fetched and its view built: on the GUI thread it took a
// third of the view's build. It is drawn as high as the window, since the field's own height is known only once the
// view is laid out, and then shrunk to the field.
void Preview::prepareField()
{
    int height = naturalFieldHeight;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            height = std::max(height, window->height());
    }
    fieldArtHeight = height;
    ui::ArtProvider::prepare(fieldArt(), height);
}

void Preview::EditTeam()
{
    if (_savedTeam)
        builder().OpenSaved(*this, false);
    else
        hide();
}

} // namespace teambuilder
