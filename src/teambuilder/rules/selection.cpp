#include "teambuilder/rules/selection.h"

#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

#include <cmath>

namespace teambuilder {
namespace {

constexpr float budget = 100;

/// Sums of credits such as 8.3 are not exact in a float, and the error would grow with every pick and drop.
float toHundredths(float credits)
{
    return std::round(credits * 100) / 100;
}

} // namespace

Selection::Selection(core::GameManager& game, const Sport& sport)
    : _game(game)
    , _sport(sport)
{
}

std::optional<Refusal> Selection::GetPlayerData(PoolPlayer& data)
{
    if (data.IsSelected) {
        drop(data);
        return {};
    }
    auto refusal = refusalOf(data);
    if (!refusal)
        AddPlayer(data);
    return refusal;
}

void Selection::HeaderDataClear()
{
    _game.playerCount = _game.playerCount_TeamA = _game.playerCount_TeamB = 0;
    _game.WK_Count = _game.Bat_Count = _game.AR_Count = _game.Bowl_Count = 0;
    _game.captain_ID = _game.viceCaptain_ID = 0;
    _game.totalCredits = budget;
    _game.selectedPlayerID.clear();
    _game.SelectdPlayer.clear();
}

void Selection::GetAllData(const MyTeam_ListResponse& datas)
{
    HeaderDataClear();
    _game.playerCount = _sport.teamSize;
    for (const Role& role : _sport.roles)
        _game.*role.count = datas.PlayersType.*role.savedCount;
    _game.playerCount_TeamA = datas.TeamACount;
    _game.playerCount_TeamB = datas.TeamBCount;
    _game.totalCredits = datas.RemainingCredit;
    _game.Joined_Team_ID = datas.ID;
}

void Selection::PlayerDataPush(std::vector<PoolPlayer>& pool)
{
    for (PoolPlayer& player : pool) {
        // From here on the two ids alone say who leads, so that a new choice replaces the saved one everywhere.
        if (std::exchange(player.IsCaptain, false))
            GetCaptainData(player.ID);
        if (std::exchange(player.IsVicecaptain, false))
            GetVice_CaptainData(player.ID);

        player.IsSelected = player.IsSelected && std::ssize(_game.SelectdPlayer) < _sport.teamSize;
        if (player.IsSelected) {
            _game.selectedPlayerID.push_back(player.ID);
            _game.SelectdPlayer.push_back(player);
        }
    }
}

void Selection::GetCaptainData(int id)
{
    _game.captain_ID = id;
    if (_game.viceCaptain_ID == id)
        _game.viceCaptain_ID = 0;
}

void Selection::GetVice_CaptainData(int id)
{
    _game.viceCaptain_ID = id;
    if (_game.captain_ID == id)
        _game.captain_ID = 0;
}

void Selection::forgetDroppedCaptains()
{
    for (int* leader : {&_game.captain_ID, &_game.viceCaptain_ID}) {
        if (std::ranges::count(_game.selectedPlayerID, *leader) == 0)
            *leader = 0;
    }
}

bool Selection::isComplete() const
{
    return _game.playerCount == _sport.teamSize;
}

std::optional<Refusal> Selection::refusalOf(const PoolPlayer& player) const
{
    if (isComplete())
        return Refusal{Refusal::Toast, Constants::MSG_PLAYER_LIST_SCREEN_MAX_PLAYER};
    if (sideCountOf(player) >= _game.max_TeamPlayer)
        return Refusal{Refusal::Toast,
                       core::fill(Constants::MSG_PLAYER_LIST_SCREEN_TEAM_MAX_PLAYER, _game.max_TeamPlayer)};
    return CheckRole(player);
}

std::optional<Refusal> Selection::CheckRole(const PoolPlayer& roleData) const
{
    if (_game.totalCredits < roleData.Credit)
        return Refusal{Refusal::Toast, Constants::MSG_KABADDI_PLAYER_LIST_CREDIT_MSG};
    const Role* role = _sport.role(roleData.Role);
    if (!role)
        return Refusal{Refusal::Silent};
    if (auto reserved = reservationAgainst(*role))
        return reserved;
    if (_game.*role->count >= _game.*role->most)
        return Refusal{Refusal::Toast, role->maximumText};
    return {};
}

/// The last places of a team are kept for the roles that have no player yet.
std::optional<Refusal> Selection::reservationAgainst(const Role& tapped) const
{
    const auto isMissing = [this](const Role* role) { return _game.*role->count == 0; };
    std::vector<const Role*> others;
    for (const Role& role : _sport.roles) {
        if (&role != &tapped)
            others.push_back(&role);
    }

    const int placesLeft = _sport.teamSize - _game.playerCount;
    if (isMissing(&tapped) || std::ranges::count_if(others, isMissing) < placesLeft)
        return {};
    if (placesLeft == std::ssize(others))
        return Refusal{Refusal::Toast, tapped.maximumText};

    // The role to name is the first of a run of missing ones that fills the team, going round the tabs.
    while (!std::all_of(others.begin(), others.begin() + placesLeft, isMissing))
        std::rotate(others.begin(), others.begin() + 1, others.end());
    const Role& missing = *others.front();
    return Refusal{
        Refusal::Hint,
        QString("Please Select at least %1 %2%3").arg(_game.*missing.least).arg(missing.missingWord, tapped.fullStop)};
}

void Selection::AddPlayer(PoolPlayer& addData)
{
    addData.IsSelected = true;
    _game.selectedPlayerID.push_back(addData.ID);
    _game.SelectdPlayer.push_back(addData);
    count(addData, 1);
}

void Selection::drop(PoolPlayer& player)
{
    player.IsSelected = false;
    std::erase(_game.selectedPlayerID, player.ID);
    std::erase_if(_game.SelectdPlayer, [&](const PoolPlayer& each) { return each.ID == player.ID; });
    count(player, -1);
}

void Selection::count(const PoolPlayer& player, int change)
{
    if (const Role* role = _sport.role(player.Role))
        _game.*role->count += change;
    sideCountOf(player) += change;
    _game.playerCount += change;
    _game.totalCredits = toHundredths(_game.totalCredits - float(change) * player.Credit);
}

int& Selection::sideCountOf(const PoolPlayer& player) const
{
    return isSideA(player) ? _game.playerCount_TeamA : _game.playerCount_TeamB;
}

} // namespace teambuilder
