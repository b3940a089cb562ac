/*
 * Turns the server's ladder reply into what the road shows: a row for each level, and from those
 * rows the labels that tell what a win or a loss pays. nodesOf walks the levels, takes each record
 * from levelIn and its position from the road geometry, and formats the rewards; rewardLabelsOf
 * then works from the finished rows alone. The functions that take the reply read its data without
 * a test, so it must hold data before they are called.
 */
#include "lobby/home/ladder_rules.h"

#include "core/util/formats.h"
#include "lobby/home/road_geometry.h"

#include <QLocale>

namespace lobby {
namespace {

constexpr std::array firstLevelOfGroup = {1, 5, 10};
// Both lists must stay in ascending order, because nodesOf looks levels up by binary search. Level
// 15 is in both, so it has two labels.
constexpr std::array winLevels = {9, 12, 15, 18};
constexpr std::array loseLevels = {14, 15, 16, 20, 21, 22};

const std::vector<HomeInfoKeysData>& levelsOf(const HomeInfoResponse& ladder, core::KeyGroup group)
{
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<HomeInfoKeysData> none;
    return size_t(group) < ladder.data->size() ? ladder.data->at(size_t(group)).Ladder : none;
}

QString rewardText(const QString& rupees)
{
    bool whole = false;
    // Empty text, or text that is not a whole number, leaves `whole` false and gives an empty
    // reward.
    const int amount = rupees.toInt(&whole);
    return whole ? FormatNumberToLakh(amount) : QString();
}

} // namespace

QString FormatNumberToLakh(int rupees)
{
    constexpr int lakh = 100'000;
    constexpr int crore = 100 * lakh;
    // The 100.0 makes this floating point, so a large sum does not overflow int. 250,000 rupees
    // give 250, then 2.5 lakh.
    const auto in = [rupees](int unit) { return core::shortest(std::round(rupees * 100.0 / unit) / 100); };
    if (rupees >= crore)
        return in(crore) + " Crore";
    if (rupees >= lakh)
        return in(lakh) + " Lakh";
    return rupees >= 10'000 ? QLocale(QLocale::English).toString(rupees) : QString::number(rupees);
}

HomeInfoKeysData levelIn(const HomeInfoResponse& ladder, int level)
{
    const core::KeyGroup group = core::keyGroupOf(level);
    const auto& levels = levelsOf(ladder, group);
    // A level below its group's first one wraps to a huge size_t and so fails the bounds check.
    // Level 7 in the group that starts at 5 is at place 2.
    const auto place = size_t(level - firstLevelOfGroup.at(size_t(group)));
    return place < levels.size() ? levels[place] : HomeInfoKeysData();
}

std::optional<HomeInfoKeysData> lastLevelWith(const HomeInfoResponse& ladder, core::KeyGroup group,
                                              bool HomeInfoKeysData::*flag)
{
    const auto& levels = levelsOf(ladder, group);
    // Searching from the back makes the first hit the group's last level with the flag.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), std::mem_fn(flag));
    return last == levels.rend() ? std::nullopt : std::optional(*last);
}

QString messageOfLevel(const HomeInfoResponse& ladder, int level)
{
    for (const HomeInfoKeys& group : *ladder.data) {
        if (const auto found = std::ranges::find(group.Ladder, level, &HomeInfoKeysData::ID);
            found != group.Ladder.end())
            return found->Message;
    }
    return {};
}

std::vector<LevelNodeRow> nodesOf(const HomeInfoResponse& ladder)
{
    std::vector<LevelNodeRow> nodes;
    for (int level = 1; level <= road::topLevel; ++level) {
        const HomeInfoKeysData record = levelIn(ladder, level);
        const QPointF centre = road::centreOf(level);
        nodes.push_back({
            .level = level,
            .group = int(core::keyGroupOf(level)),
            .centreX = centre.x(),
            .centreY = centre.y(),
            .held = record.UserLadder.quantity,
            .used = record.Utilized,
            .paysWin = std::ranges::binary_search(winLevels, level),
            .winReward = rewardText(record.is_win_reward),
            .paysLoss = std::ranges::binary_search(loseLevels, level),
            .loseReward = rewardText(record.is_lost_reward),
        });
    }
    return nodes;
}

QString rewardLabelText(bool win, const QString& amount)
{
    if (amount.isEmpty())
        return win ? "WIN" : "LOSE & GET";
    return win ? amount : "LOSE & GET \n" + amount;
}

std::vector<RewardLabelRow> rewardLabelsOf(const std::vector<LevelNodeRow>& nodes, bool win)
{
    std::vector<RewardLabelRow> labels;
    for (const LevelNodeRow& node : nodes) {
        if (win ? node.paysWin : node.paysLoss) {
            const QString& amount = win ? node.winReward : node.loseReward;
            labels.push_back({.level = node.level,
                              .centreX = node.centreX,
                              .centreY = node.centreY,
                              .amount = amount,
                              .reads = rewardLabelText(win, amount),
                              .joined = node.paysWin && node.paysLoss});
        }
    }
    return labels;
}

} // namespace lobby
