#pragma once

#include <QList>
#include <QString>

namespace sandbox {

constexpr int cricketId = 1;
constexpr int kabaddiId = 3;

struct Role {
    QString code;
    QString shortName;
    QString name;
    /// Its key among the role counts of a saved team.
    QString countKey;
    /// The fewest and the most that a fantasy team may have.
    int least;
    int most;
    /// How many a club has. One of them sits out each match.
    int inSquad;
};

/// Something a player does that earns fantasy points.
enum class Feat { Started, Run, Four, Six, Wicket, Catch, Touch, Bonus, Tackle };

struct Scoring {
    Feat feat;
    QString name;
    int points;
};

/// Everything that tells cricket from kabaddi, apart from how a match is played.
struct Sport {
    int id;
    QString name;
    QString series;
    int teamSize;
    int mostFromOneSide;
    /// The range of a player's price, in half credits.
    int cheapest;
    int dearest;
    QList<Role> roles;
    QList<Scoring> scoring;
};

const QList<Sport>& sports();
/// Refuses an id that is no sport's.
const Sport& sportWithId(int id);

} // namespace sandbox
