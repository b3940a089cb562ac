/*
 * Plays a match out from its id up to a given moment, and keeps the scores, a note and a count of
 * feats for each player. The constructor credits the starters, turns the time into a progress from
 * 0 to 1 and hands over to playCricket or playKabaddi. Both draw from dice seeded by match and
 * sport, so the order of draws must not depend on the time: progress may only decide how many
 * balls or raids are played. Fantasy points are worked out from the counts when asked for.
 */
#include "game/scorecard.h"

#include "base/dice.h"

namespace sandbox {
namespace {

constexpr int ballsPerInnings = 120;
constexpr int wicketsPerInnings = 10;
constexpr int raidsPerMatch = 80;

Side opposite(Side side)
{
    return side == Home ? Away : Home;
}

/// The pool ids of a side's starters, in squad order; with roles given, only those.
QList<int> starters(const Match& match, Side side, const QStringList& roles = {})
{
    QList<int> ids;
    for (const PoolPlayer& each : match.pool) {
        const bool hasRole = roles.isEmpty() || roles.contains(each.player->role->code);
        if (each.side == side && each.selection == Selection::Playing && hasRole)
            ids += each.id;
    }
    return ids;
}

QString cricketNote(const Match& match, const Score& first, const Score& chase, bool isOver)
{
    const QString home = match.clubs[Home]->name;
    const QString away = match.clubs[Away]->name;
    const int lead = first.runs - chase.runs;
    // This comes first because an unstarted chase also has a lead to make up.
    if (chase.balls == 0)
        return home + " are batting first";
    if (lead < 0)
        return away + " won by " + counted(wicketsPerInnings - chase.wickets, "wicket");
    if (!isOver && chase.wickets < wicketsPerInnings) {
        // One run more than the lead wins: at 150 against 100 after 70 balls, away need 51 runs
        // from 50 balls.
        return QString("%1 need %2 from %3")
            .arg(away, counted(lead + 1, "run"), counted(ballsPerInnings - chase.balls, "ball"));
    }
    return lead == 0 ? "Match tied" : home + " won by " + counted(lead, "run");
}

QString kabaddiNote(const Match& match, int homeLead, bool isOver)
{
    if (homeLead == 0)
        return isOver ? "Match tied" : "Scores are level";
    return QString("%1 %2 by %3")
        .arg(match.clubs[homeLead > 0 ? Home : Away]->name, isOver ? "won" : "lead",
             counted(std::abs(homeLead), "point"));
}

} // namespace

Scorecard::Scorecard(const Match& match, Time now)
    : _sport(*match.sport)
{
    // Before the start the scores stay at zero and no feats are counted, so points() gives 0.
    if (!match.hasStarted(now)) {
        _note = "The match has not started yet";
        return;
    }
    for (const int id : starters(match, Home) + starters(match, Away))
        credit(id, Feat::Started);

    // The cast keeps the division from dropping the fraction. The match must end later than it
    // starts, and after the end progress stays at 1.
    const double progress = std::min(1.0, static_cast<double>(now - match.startsAt) / (match.endsAt - match.startsAt));
    if (_sport.id == cricketId)
        playCricket(match, progress);
    else
        playKabaddi(match, progress);
}

int Scorecard::count(int poolId, Feat feat) const
{
    // Looks up without the map's [] operator, which would insert missing entries and cannot be
    // used in a const method.
    const auto found = _feats.find({poolId, feat});
    return found == _feats.end() ? 0 : found->second;
}

int Scorecard::points(int poolId) const
{
    int total = 0;
    // Feats add up: a cricket starter who hits one four and one six has 4 + 10 + 1 + 2 = 17
    // points.
    for (const Scoring& scoring : _sport.scoring)
        total += count(poolId, scoring.feat) * scoring.points;
    return total;
}

void Scorecard::playCricket(const Match& match, double progress)
{
    // Repeats set the weights: 8 of the 20 entries are singles, but only one is a six.
    static const QList<int> shots = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 4, 4, 4, 6};
    Dice dice{match.id, cricketId};

    for (const Side side : {Home, Away}) {
        const QList<int> batters = starters(match, side);
        const QList<int> fielders = starters(match, opposite(side));
        const QList<int> bowlers = starters(match, opposite(side), {"bowler", "allrounder"});
        // Each innings has one half of the match's time.
        const int ballsDue =
            static_cast<int>(std::clamp(2 * progress - (side == Home ? 0 : 1), 0.0, 1.0) * ballsPerInnings);
        // At progress 0.75 Home has all 120 balls due and Away 60. Away has none due until Home's
        // innings is complete, so the draws keep their order.
        Score& score = _scores[side];
        const auto hasWon = [&] { return side == Away && score.runs > _scores[Home].runs; };
        int striker = batters[0];
        int partner = batters[1];

        while (score.balls < ballsDue && score.wickets < wicketsPerInnings && !hasWon()) {
            // The bowler changes every six balls and the list starts again at its end.
            const int bowler = bowlers[score.balls / 6 % bowlers.size()];
            if (dice.chance(5)) {
                credit(bowler, Feat::Wicket);
                if (dice.chance(60))
                    credit(dice.oneOf(fielders), Feat::Catch);
                // The openers are 0 and 1, so the first wicket brings in batter 2. The tenth asks
                // for index 11, past the end of eleven starters; value() then gives 0, and the
                // loop stops before it is credited.
                striker = batters.value(++score.wickets + 1);
            } else {
                const int runs = dice.oneOf(shots);
                score.runs += runs;
                credit(striker, Feat::Run, runs);
                if (runs >= 4)
                    credit(striker, runs == 4 ? Feat::Four : Feat::Six);
                if (runs == 1)
                    std::swap(striker, partner);
            }
            // A single off the last ball of an over swaps twice, so the same batter keeps the
            // strike.
            if (++score.balls % 6 == 0)
                std::swap(striker, partner);
        }
    }
    _note = cricketNote(match, _scores[Home], _scores[Away], progress >= 1);
}

void Scorecard::playKabaddi(const Match& match, double progress)
{
    // All-rounders both raid and defend. The arrays are indexed by Side, so Home must come first.
    const auto ofBothSides = [&](const QString& role) {
        return std::array{starters(match, Home, {role, "allrounder"}), starters(match, Away, {role, "allrounder"})};
    };
    const auto raiders = ofBothSides("raider");
    const auto defenders = ofBothSides("defender");
    Dice dice{match.id, kabaddiId};

    for (int raid = 0; raid < static_cast<int>(progress * raidsPerMatch); ++raid) {
        const Side side = raid % 2 == 0 ? Home : Away;
        const int raider = dice.oneOf(raiders[side]);
        // Each later chance is rolled only when those before it fail, so reordering the branches
        // changes the odds and the draws. When all fail, the raid scores nothing.
        if (dice.chance(40)) {
            const int touches = dice.chance(20) ? 2 : 1;
            credit(raider, Feat::Touch, touches);
            _scores[side].runs += touches;
        } else if (dice.chance(45)) {
            credit(dice.oneOf(defenders[opposite(side)]), Feat::Tackle);
            ++_scores[opposite(side)].runs;
        } else if (dice.chance(35)) {
            credit(raider, Feat::Bonus);
            ++_scores[side].runs;
        }
    }
    _note = kabaddiNote(match, _scores[Home].runs - _scores[Away].runs, progress >= 1);
}

} // namespace sandbox
