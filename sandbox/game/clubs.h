#pragma once

#include "game/sports.h"

namespace sandbox {

/// An invented real-world team. "Team" is kept for the fantasy teams that users build.
struct Club {
    int id;
    int sportId;
    QString name;
    QString shortName;
    QString colour;
};

struct Player {
    int id;
    const Club* club;
    const Role* role;
    QString name;
    int shirtNumber;
    double credit;
    double averagePoints;
};

QList<const Club*> clubsOf(const Sport& sport);
/// These two refuse an unknown id.
const Club& clubWithId(int id);
const Player& playerWithId(int id);

/// The same players in every sandbox, grouped by role in the sport's order.
const QList<Player>& squadOf(const Club& club);

} // namespace sandbox
