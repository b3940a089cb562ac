#include "teambuilder/myteams/team_card.h"

#include "core/util/formats.h"
#include "teambuilder/screens.h"

namespace teambuilder {

MyTeamPrefab cardOf(const MyTeam_ListResponse& team)
{
    const Sport& sport = selectedSport();
    return {
        .teamName = team.Name,
        .points = core::shortest(team.Points),
        .captain = {team.Captain.player_name, sport.artOf(team.Captain.role)},
        .viceCaptain = {team.Vicecaptain.player_name, sport.artOf(team.Vicecaptain.role)},
        .teamA = {team.TeamA.short_name, team.TeamACount, team.TeamA.logo},
        .teamB = {team.TeamB.short_name, team.TeamBCount, team.TeamB.logo},
        .roles = ui::rowsOf(sport.roles,
                            [&](const Role& role) {
                                return CardCount{role.shortName, team.PlayersType.*role.savedCount};
                            }),
        .currentTeam = team.IsSelected,
    };
}

} // namespace teambuilder
