#pragma once

#include "base/world.h"
#include "game/clubs.h"

namespace sandbox {

/// A player's place in the line-up, numbered as the API's `IsPlaying`.
enum class Selection { Out = 0, Substitute = 1, Playing = 2 };

enum Side { Home, Away };

/// A player in one match's pool. Its id is the one that teams and live points go by.
struct PoolPlayer {
    int id;
    const Player* player;
    Side side;
    Selection selection;
};

constexpr Time lineUpLead = 15 * minute;

struct Match {
    int id;
    const Sport* sport;
    std::array<const Club*, 2> clubs;
    Time startsAt;
    Time endsAt;
    QList<PoolPlayer> pool;

    QString name() const { return clubs[Home]->shortName + " vs " + clubs[Away]->shortName; }
    QString key() const { return QString("%1-%2").arg(sport->name.toLower()).arg(id); }

    bool hasLineUps(Time now) const { return now >= startsAt - lineUpLead; }
    bool hasStarted(Time now) const { return now >= startsAt; }
    bool hasEnded(Time now) const { return now >= endsAt; }
    Time secondsToStart(Time now) const { return std::max<Time>(0, startsAt - now); }

    /// Refuses an id from outside the pool.
    const PoolPlayer& poolPlayer(int poolId) const;
    /// Refuses once teams are locked, in the words that send the app back to the match list.
    void requireNotStarted(Time now) const;
    /// For the endpoints that exist once for each sport.
    void requireSport(int sportId) const;
};

/// These two refuse an unknown id.
Match loadMatch(const World& world, int id);
Match matchOfPoolPlayer(const World& world, int poolId);

constexpr Time matchLength = 5 * minute;

Match scheduleMatch(const World& world, const Sport& sport, Time startsAt, Time length = matchLength);
/// Keeps each sport supplied with upcoming matches, from a few minutes to a few days ahead.
void fillSchedule(const World& world);
QList<Match> upcomingMatches(const World& world, const Sport& sport);

} // namespace sandbox
