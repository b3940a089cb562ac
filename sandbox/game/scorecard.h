#pragma once

#include "game/matches.h"

#include <map>

namespace sandbox {

/// A side's score. Kabaddi uses only `runs`, for its points.
struct Score {
    int runs = 0;
    int wickets = 0;
    int balls = 0;
};

/// A match as it stands at one moment. It is replayed from the match's id, so a later moment only adds to an
/// earlier one and nothing needs storing.
class Scorecard {
public:
    Scorecard(const Match& match, Time now);

    const Score& score(Side side) const { return _scores[side]; }
    /// A sentence on who leads or has won.
    const QString& note() const { return _note; }

    int count(int poolId, Feat feat) const;
    int points(int poolId) const;

private:
    void playCricket(const Match& match, double progress);
    void playKabaddi(const Match& match, double progress);
    void credit(int poolId, Feat feat, int count = 1) { _feats[{poolId, feat}] += count; }

    const Sport& _sport;
    std::array<Score, 2> _scores;
    QString _note;
    std::map<std::pair<int, Feat>, int> _feats;
};

} // namespace sandbox
