#include "teambuilder/builder/player_list.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "teambuilder/screens.h"

namespace teambuilder {
namespace {

struct LineUp {
    const char* heading;
    const char* mark;
};
constexpr std::array<LineUp, 3> lineUps{
    {{"PLAYING", " Playing"}, {"SUBSTITUTES", " Substitutes"}, {"NOT PLAYING", " Non-Playing"}}};

int lineUpOf(const PoolPlayer* player)
{
    return player->IsPlaying == 2 ? 0 : player->IsPlaying == 1 ? 1 : 2;
}

} // namespace

PlayerList::PlayerList(const core::Context& context, int sportId)
    : Screen(context, core::Layer::Page)
    , _sport(sportOf(sportId))
{
    teamSize = _sport.teamSize;
    Player_Selection.onChoose([this](int) { showRole(); });
    Credits_Filter.onClick([this] { Filter(); });
    Button_Preview.onClick([] { preview().ShowPlayerList(); });
    Button_Next.onClick([this] { Next(); });
    backRuns(Button_Back, [this] { Back(); });
}

void PlayerList::OpenNew(Screen& opener, core::CreateTeam purpose)
{
    opener.start(api::get<core::PlayerListResponse>(api::path(ServerConfig::KEY_Player_LIST_REQUEST, game().matche_ID))
                     .holding(loading())
                     .then([this, purpose](const auto& reply) {
                         game().selectedTeamPanel = core::Team::Create;
                         game().createTeam = purpose;
                         ShowPlayerList(*reply.data);
                     }));
}

void PlayerList::OpenSaved(Screen& opener, bool asClone)
{
    const QString path = api::path(ServerConfig::KEY_Player_LIST_REQUEST, game().matche_ID, game().Joined_Team_ID);
    opener.start(api::get<core::PlayerListResponse>(path).needingData().holding(loading()).then(
        [this, asClone](const auto& reply) {
            game().selectedTeamPanel = core::Team::Edit;
            game().createTeam = core::CreateTeam::None;
            game().isClone = asClone;
            ShowPlayerList(*reply.data);
        }));
}

void PlayerList::GetPlayerData(int row)
{
    PoolPlayer* player = playerAt(row);
    if (!player)
        return;
    if (const auto refusal = selection().GetPlayerData(*player); !refusal) {
        showHeader();
        showRows();
    } else if (refusal->way == Refusal::Toast) {
        redToast(refusal->text);
    } else if (refusal->way == Refusal::Hint) {
        flash(refusal->text);
    }
}

void PlayerList::GetPlayerDetails(int row)
{
    if (const PoolPlayer* player = playerAt(row))
        playerInfo.Open(*player, _sport.artOf(player->Role));
}

void PlayerList::Time_Out()
{
    acknowledge(matchStartedText, [this] {
        hide();
        emit matchStarted();
    });
}

void PlayerList::onHide()
{
    Screens::instance->chooseCaptainPanel.hide();
    preview().hide();
    selection().HeaderDataClear();
    playerScroll.clear();
    _listed.clear();
    sortedPlayers.clear();
}

void PlayerList::ShowPlayerList(const core::PlayerResponse& playerData)
{
    const bool editing = game().selectedTeamPanel == core::Team::Edit;
    sortedPlayers = playerData.Players;
    if (editing) {
        selection().PlayerDataPush(sortedPlayers);
    } else {
        selection().HeaderDataClear();
        for (PoolPlayer& player : sortedPlayers)
            player.IsSelected = player.IsCaptain = player.IsVicecaptain = false;
    }
    sortByCredit(true);
    arrow.hide();

    teamStatus.text = editing ? "Edit Team" : "Create Team";
    maxPlayerText.text = QString("Max %1 Players from a team").arg(game().max_TeamPlayer);
    teamA_Logo = game().teamA_Logo;
    teamB_Logo = game().teamB_Logo;
    shortNameTeamA.text = game().teamA_Name;
    shortNameTeamB.text = game().teamB_Name;
    Player_Selection.index = 0;
    showHeader();
    showRole();

    preview().hide();
    show();
    emit opened();
    _countdown.run(playerData.TimeRemaining, [this] { Time_Out(); });
}

void PlayerList::showHeader()
{
    QStringList tabs;
    for (const Role& role : _sport.roles)
        tabs.append(QString("%1(%2)").arg(role.shortName).arg(game().*role.count));
    Player_Selection.options = tabs;
    selectPlayerCount = game().playerCount;
    teamA_Counttext.text = QString::number(game().playerCount_TeamA);
    teamB_Counttext.text = QString::number(game().playerCount_TeamB);
    totalCreditText.text = core::shortest(game().totalCredits);
    Button_Next.enabled = selection().isComplete();
}

void PlayerList::showRole()
{
    const Role& role = _sport.roles.at(Player_Selection.index());
    showRows();
    emit playerScroll.scrollToStartRequested();
    // The hint follows a listed player of the role, so an empty tab gives none.
    if (!_listed.empty())
        flash(QString("Pick %1-%2 %3").arg(game().*role.least).arg(game().*role.most).arg(role.hintWord));
}

void PlayerList::showRows()
{
    const QString& role = _sport.roles.at(Player_Selection.index()).code;
    const bool announced = game().Playing11Status;
    _listed.clear();
    for (PoolPlayer& player : sortedPlayers) {
        if (player.Role == role)
            _listed.push_back(&player);
    }
    if (announced)
        std::ranges::stable_sort(_listed, {}, lineUpOf);

    int previous = -1;
    playerScroll.assign(ui::rowsOf(_listed, [&](const PoolPlayer* player) {
        const int lineUp = lineUpOf(player);
        const bool beginsSection = std::exchange(previous, lineUp) != lineUp;
        return PlayerListPrefab{
            .heading = announced && beginsSection ? lineUps.at(lineUp).heading : "",
            .art = _sport.artOf(role),
            .playerName = player->Name,
            .teamshortName = player->TeamDetail.short_name,
            .sideA = isSideA(*player),
            .selBY = "Sel by " + QString::number(player->SelectedPercent) + '%',
            .avgPoints = core::shortest(player->Points),
            .credites = core::shortest(player->Credit) + " cr",
            .lineUp = lineUp,
            .isPlaying = announced ? lineUps.at(lineUp).mark : "",
            .picked = player->IsSelected,
        };
    }));
}

void PlayerList::sortByCredit(bool dearestFirst)
{
    std::ranges::stable_sort(sortedPlayers, {},
                             [=](const PoolPlayer& each) { return dearestFirst ? -each.Credit : each.Credit; });
}

void PlayerList::flash(const QString& hint)
{
    playerSelect_Msg.text = hint;
    emit hintFlashed();
}

PoolPlayer* PlayerList::playerAt(int row) const
{
    return playerScroll.at(row) ? _listed[row] : nullptr;
}

void PlayerList::Filter()
{
    arrow.isOn = !arrow.isOn();
    arrow.show();
    sortByCredit(arrow.isOn());
    showRows();
    emit playerScroll.scrollToStartRequested();
}

void PlayerList::Next()
{
    game().Time_Remaning = float(_countdown.secondsLeft());
    Screens::instance->chooseCaptainPanel.show();
}

void PlayerList::Back()
{
    hide();
    emit left();
}

} // namespace teambuilder
