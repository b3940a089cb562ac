#pragma once

#include "core/state/enums.h"
#include "lobby/home/records.h"

namespace lobby {

/// A level as the road shows it. A reward that the server has not given is empty.
struct LevelNodeRow {
    int level;
    int group;
    double centreX;
    double centreY;
    int held;
    int used;
    bool paysWin;
    QString winReward;
    bool paysLoss;
    QString loseReward;
};
BOOST_DESCRIBE_STRUCT(LevelNodeRow, (),
                      (level, group, centreX, centreY, held, used, paysWin, winReward, paysLoss, loseReward))

/// A label under a level that says what a win or a loss there pays; empty when the server has not given it.
struct RewardLabelRow {
    int level;
    double centreX;
    double centreY;
    QString amount;
    /// What the label reads; see `rewardLabelText`.
    QString reads;
    /// Whether the level's other label sits beside this one.
    bool joined;
};
BOOST_DESCRIBE_STRUCT(RewardLabelRow, (), (level, centreX, centreY, amount, reads, joined))

/// A win label reads its amount alone, and a loss label "LOSE & GET " and the amount on a second line. Until the
/// server has given the amount they read "WIN" and "LOSE & GET".
QString rewardLabelText(bool win, const QString& amount);

/// 5000, 25,000, 2.5 Lakh or 1 Crore.
QString FormatNumberToLakh(int rupees);

/// The level's record, found by its place in the reply; the defaults when the reply stops short of it.
HomeInfoKeysData levelIn(const HomeInfoResponse& ladder, int level);
/// The group's last level that has `flag` set.
std::optional<HomeInfoKeysData> lastLevelWith(const HomeInfoResponse& ladder, core::KeyGroup group,
                                              bool HomeInfoKeysData::*flag);
/// The tooltip text of the first level that has this id.
QString messageOfLevel(const HomeInfoResponse& ladder, int level);

/// Every level from the bottom up, whatever the reply holds.
std::vector<LevelNodeRow> nodesOf(const HomeInfoResponse& ladder);
/// The win labels, or the loss labels, of those levels, from the bottom up.
std::vector<RewardLabelRow> rewardLabelsOf(const std::vector<LevelNodeRow>& nodes, bool win);

} // namespace lobby
