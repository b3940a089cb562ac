#pragma once

#include "teambuilder/records.h"

namespace teambuilder {

struct CardLeader {
    QString name;
    QString art;
};
BOOST_DESCRIBE_STRUCT(CardLeader, (), (name, art))

/// How many players a team has of one role, or from one side.
struct CardCount {
    QString title;
    int players;
    QString logo = {};
};
BOOST_DESCRIBE_STRUCT(CardCount, (), (title, players, logo))

/// A saved team as My Teams and the picker show it.
struct MyTeamPrefab {
    QString teamName;
    QString points;
    CardLeader captain;
    CardLeader viceCaptain;
    CardCount teamA;
    CardCount teamB;
    std::vector<CardCount> roles;
    bool currentTeam;
};
BOOST_DESCRIBE_STRUCT(MyTeamPrefab, (), (teamName, points, captain, viceCaptain, teamA, teamB, roles, currentTeam))

MyTeamPrefab cardOf(const MyTeam_ListResponse& team);

} // namespace teambuilder
