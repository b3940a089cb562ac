#pragma once

#include "teambuilder/rules/sport.h"

namespace teambuilder {

/// Why a player was not picked, and how the user is told.
struct Refusal {
    enum Way { Toast, Hint, Silent };

    Way way;
    QString text = {};

    bool operator==(const Refusal&) const = default;
};

inline bool isSideA(const PoolPlayer& player)
{
    return player.Team == "teamA";
}

/// The rules of picking players, over the team under construction that `GameManager` holds.
class Selection {
public:
    Selection(core::GameManager& game, const Sport& sport);

    /// Drops a picked player, and picks any other unless a rule refuses. A refusal changes nothing.
    std::optional<Refusal> GetPlayerData(PoolPlayer& data);

    /// Starts an empty team.
    void HeaderDataClear();
    /// Starts from the counts and credits of a saved team; `PlayerDataPush` brings its players.
    void GetAllData(const MyTeam_ListResponse& datas);
    /// Takes the picks and the two captains from a pool that was asked for a saved team.
    void PlayerDataPush(std::vector<PoolPlayer>& pool);

    /// Nobody is both captain and vice-captain.
    void GetCaptainData(int id);
    void GetVice_CaptainData(int id);
    void forgetDroppedCaptains();

    bool isComplete() const;

private:
    std::optional<Refusal> refusalOf(const PoolPlayer& player) const;
    std::optional<Refusal> CheckRole(const PoolPlayer& roleData) const;
    std::optional<Refusal> reservationAgainst(const Role& tapped) const;

    void AddPlayer(PoolPlayer& addData);
    void drop(PoolPlayer& player);
    void count(const PoolPlayer& player, int change);
    int& sideCountOf(const PoolPlayer& player) const;

    core::GameManager& _game;
    const Sport& _sport;
};

} // namespace teambuilder
