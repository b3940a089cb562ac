/*
 * Schedules matches and rebuilds them from their database rows. A row holds the sport, the clubs
 * and the times. The pool is not in it: loadMatch draws it again from dice seeded with the match's
 * id, so repeated loads agree while squads and roles stay the same. fillSchedule adds rows through
 * scheduleMatch, which loads the new match the same way.
 */
#include "game/matches.h"

#include "base/dice.h"

namespace sandbox {
namespace {

// A pool id is the match's id times this, plus the place in the pool.
constexpr int idsPerMatch = 100;

// Between each of these distances and the one before it, there is always a match about to start.
constexpr Time horizons[] = {5 * minute, 15 * minute, 3 * hour, 30 * hour, 60 * hour, 84 * hour, 120 * hour};

constexpr int substitutesPerSide = 2;

/// One player of each role sits out, the first of them as substitutes.
QList<Selection> pickLineUp(const Sport& sport, Dice& dice)
{
    QList<Selection> selections;
    int benched = 0;
    for (const Role& role : sport.roles) {
        QList<Selection> ofRole(role.inSquad, Selection::Playing);
        // In cricket the benched batsman and keeper become substitutes while the all-rounder and
        // bowler are out, which leaves 15 - 4 = 11 playing.
        ofRole[dice.between(0, role.inSquad - 1)] =
            ++benched <= substitutesPerSide ? Selection::Substitute : Selection::Out;
        selections += ofRole;
    }
    return selections;
}

QList<PoolPlayer> poolOf(const Match& match)
{
    // One dice serves both sides, so Home is drawn before Away. Another order or an extra draw
    // would change the line-ups of matches already in the database.
    Dice dice{match.id};
    QList<PoolPlayer> pool;
    for (const Side side : {Home, Away}) {
        const QList<Player>& squad = squadOf(*match.clubs[side]);
        const QList<Selection> selections = pickLineUp(*match.sport, dice);
        // selections[i] fits squad[i] only if the squad is listed by role, in the order of
        // sport.roles. Ids in match 12 run from 1200, Home first.
        for (int i = 0; i < squad.size(); ++i)
            pool.append({match.id * idsPerMatch + static_cast<int>(pool.size()), &squad[i], side, selections[i]});
    }
    return pool;
}

} // namespace

const PoolPlayer& Match::poolPlayer(int poolId) const
{
    const auto found = std::ranges::find(pool, poolId, &PoolPlayer::id);
    require(found != pool.end(), "Player not found in this match.");
    return *found;
}

void Match::requireNotStarted(Time now) const
{
    require(!hasStarted(now), "Match has already started. You cannot join now.");
}

void Match::requireSport(int sportId) const
{
    require(sport->id == sportId, QString("This is a %1 match.").arg(sport->name.toLower()));
}

Match loadMatch(const World& world, int id)
{
    const Row row = world.db.rowOr("Match not found.", "SELECT * FROM matches WHERE id = ?", {id});
    Match match{
        .id = id,
        .sport = &sportWithId(row.integer("sport")),
        .clubs = {&clubWithId(row.integer("home")), &clubWithId(row.integer("away"))},
        .startsAt = row.time("starts_at"),
        .endsAt = row.time("ends_at"),
        .pool = {},
    };
    // The pool needs the sport, clubs and id, so it is drawn once they are set.
    match.pool = poolOf(match);
    return match;
}

Match matchOfPoolPlayer(const World& world, int poolId)
{
    // Integer division drops the place in the pool: 1207 / 100 is match 12.
    return loadMatch(world, poolId / idsPerMatch);
}

Match scheduleMatch(const World& world, const Sport& sport, Time startsAt, Time length)
{
    // A round robin in which matches that follow each other rarely share a club.
    const QList<const Club*> clubs = clubsOf(sport);
    // Counts matches still to come as well, so each insert moves the rotation on.
    const qsizetype played = world.db.count("SELECT COUNT(*) FROM matches WHERE sport = ?", {sport.id});
    const qsizetype home = played * 3 % clubs.size();
    // The offset from home runs from 1 to clubs.size() - 1, so a club never meets itself; this
    // needs at least two clubs. With 8 clubs and 10 matches, home is 30 % 8 = 6 and away is (6 + 1
    // + 1) % 8 = 0.
    const qsizetype away = (home + 1 + played / clubs.size() % (clubs.size() - 1)) % clubs.size();
    return loadMatch(
        world,
        world.db.insert("INSERT INTO matches (sport, home, away, starts_at, ends_at) VALUES (?, ?, ?, ?, ?)",
                        {sport.id, clubs[home]->id, clubs[away]->id, startsAt, startsAt + length}));
}

void fillSchedule(const World& world)
{
    for (const Sport& sport : sports()) {
        Time nearer = 0;
        for (const Time horizon : horizons) {
            // The far edge belongs to the window, so a match placed exactly there fills it and a
            // second run at the same moment adds nothing.
            if (!world.db.row("SELECT 1 FROM matches WHERE sport = ? AND starts_at > ? AND starts_at <= ?",
                              {sport.id, world.now + nearer, world.now + horizon}))
                scheduleMatch(world, sport, world.now + horizon);
            nearer = horizon;
        }
    }
}

QList<Match> upcomingMatches(const World& world, const Sport& sport)
{
    QList<Match> matches;
    for (const Row& row : world.db.rows("SELECT id FROM matches WHERE sport = ? AND starts_at > ? ORDER BY starts_at",
                                        {sport.id, world.now}))
        matches += loadMatch(world, row.integer("id"));
    return matches;
}

} // namespace sandbox
