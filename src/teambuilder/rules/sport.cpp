#include "teambuilder/rules/sport.h"

#include "core/server/server_config.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"

namespace teambuilder {

const Role* Sport::role(const QString& code) const
{
    const auto found = std::ranges::find(roles, code, &Role::code);
    return found == roles.end() ? nullptr : &*found;
}

QString Sport::artOf(const QString& code) const
{
    return role(code) ? "role-" + code : "avatar-placeholder";
}

const Sport& sportOf(int id)
{
    using Game = core::GameManager;
    using Saved = PlayersTypeResponce;
    using namespace Constants;

    static const Sport cricket{
        .id = core::cricketId,
        .teamSize = 11,
        .roles = {{"keeper", "WK", &Game::WK_Count, &Game::min_WicketKeeper, &Game::max_WK, &Saved::wk,
                   "Wicket-Keeper.", "Wicket Keeper", MSG_PLAYER_LIST_SCREEN_MAX_WK, "WICKET-KEEPERS"},
                  {"batsman", "BAT", &Game::Bat_Count, &Game::min_Batsman, &Game::max_Batsman, &Saved::bat, "Batsmen.",
                   "Batsmen", MSG_PLAYER_LIST_SCREEN_MAX_BAT, "BATSMEN"},
                  {"allrounder", "AR", &Game::AR_Count, &Game::min_AllRounder, &Game::max_AllRounder, &Saved::ar,
                   "All Rounders.", "All Rounder", MSG_PLAYER_LIST_SCREEN_MAX_AR, "ALL ROUNDERS"},
                  {"bowler", "BOWL", &Game::Bowl_Count, &Game::min_Bowler, &Game::max_Bowler, &Saved::bowl, "Bowlers.",
                   "Bowler", MSG_PLAYER_LIST_SCREEN_MAX_BOWL, "BOWLERS"}},
        .savePath = ServerConfig::KEY_CREATE_TEAM,
        .fieldArt = "field-cricket",
    };
    static const Sport kabaddi{
        .id = core::kabaddiId,
        .teamSize = 7,
        .roles = {{"defender", "DEF", &Game::WK_Count, &Game::min_DEF, &Game::max_DEF, &Saved::defender, "Defender.",
                   "Defender", MSG_PLAYER_LIST_SCREEN_MAX_DEF, "DEFENDERS", " ."},
                  {"raider", "RAD", &Game::Bat_Count, &Game::min_RAD, &Game::max_RAD, &Saved::raider, "Raider.",
                   "Raider", MSG_PLAYER_LIST_SCREEN_MAX_RAD, "RAIDERS"},
                  {"allrounder", "AR", &Game::AR_Count, &Game::min_K_AR, &Game::max_K_AR, &Saved::allrounder,
                   "All Rounders.", "All Rounder", MSG_PLAYER_LIST_SCREEN_MAX_K_AR, "ALL ROUNDERS", " ."}},
        .savePath = ServerConfig::KABADDI_KEY_CREATE_TEAM,
        .fieldArt = "field-kabaddi",
    };
    return id == core::cricketId ? cricket : kabaddi;
}

void copyRoleLimits(core::GameManager& game, const std::vector<core::RolesResponce>& limits)
{
    const Sport& sport = sportOf(game.l_currentSportType);
    if (sport.id != game.l_currentSportType)
        return;
    for (const core::RolesResponce& limit : limits) {
        if (limit.short_name == "TEAM") {
            game.min_TeamPlayer = limit.min;
            game.max_TeamPlayer = limit.max;
        } else if (const auto role = std::ranges::find(sport.roles, limit.short_name, &Role::shortName);
                   role != sport.roles.end()) {
            game.*role->least = limit.min;
            game.*role->most = limit.max;
        }
    }
}

} // namespace teambuilder
