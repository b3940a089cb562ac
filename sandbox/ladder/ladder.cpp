/*
 * Describes the ladder, and the user's place on it, for the app's home, key list, match and
 * joining screens. describeLevel supplies the fixed facts of a level, and describeHomeLevel and
 * describeHolding add the keys held, which are summed from the ledger for each level. The handlers
 * differ mainly in which levels they list and what they add to each record; no keys are moved
 * here.
 */
#include "base/dice.h"
#include "game/matches.h"
#include "ladder/keys.h"
#include "routes.h"

namespace sandbox {
namespace {

// No reward is sent as an empty text, not as "0".
QString rewardText(int reward)
{
    return reward > 0 ? QString::number(reward) : QString();
}

// The sentence needs %1 for the level's title and %2 for the amount, with the reward given in
// rupees. For Level 9 the win sentence names Level 9 and 5,000 rupees, and a level without a
// reward gets an empty text.
QString rewardMessage(const QString& sentence, const Level& level, int reward)
{
    return reward > 0 ? sentence.arg(level.title(), readableMoney(rupees(reward))) : QString();
}

QString tooltipOf(const Level& level)
{
    // The top level must be dealt with first, as the climbing text below would promise a Level 23.
    if (level.number == topLevel)
        return QString("Win here to conquer the ladder and take %1.").arg(readableMoney(rupees(level.winReward)));
    const QString climb = QString("Win a contest to move your key up to Level %1.").arg(level.number + 1);
    // No level in the present table is both purchasable and redeemable. If one were, this order
    // would show only its purchase price.
    if (level.isPurchasable())
        return QString("Buy a key for %1. %2").arg(readableMoney(rupees(level.group().price)), climb);
    if (level.isRedeemable())
        return QString("Redeem a key for %1, or play on. %2").arg(readableMoney(rupees(level.redeemValue)), climb);
    return climb;
}

QJsonObject describeLevel(const Level& level)
{
    // The purchase amount is that of the group, so it is filled in for levels that are not for
    // sale too: Level 3 reports 25 along with is_purchasable false.
    return {
        {"ID", level.number},
        {"title", level.title()},
        {"is_purchasable", level.isPurchasable()},
        {"purchase_amount", level.group().price},
        {"is_force_exit", level.isRedeemable()},
        {"force_exit_reward", level.redeemValue},
    };
}

QJsonObject describeHomeLevel(const Call& call, const Level& level)
{
    // Read once and used for three fields of the record, so that they agree.
    const int held = keysHeld(call, call.userId, level.number);
    QJsonObject record = describeLevel(level);
    record["is_win"] = level.winReward > 0;
    record["is_win_reward"] = rewardText(level.winReward);
    record["won_reward_message"] = rewardMessage("Win a contest at %1 and get %2.", level, level.winReward);
    // This flag is the text "1" or "0", while is_win above is a boolean.
    record["is_lost"] = level.loseReward > 0 ? "1" : "0";
    record["is_lost_reward"] = rewardText(level.loseReward);
    record["lose_reward_message"] = rewardMessage("Lose a contest at %1 and still get %2.", level, level.loseReward);
    record["is_required_joining_key"] = false;
    record["maximum_user"] = 2;
    record["available_contest_count"] = held;
    record["LadderType"] = level.group().id;
    record["Message"] = tooltipOf(level);
    record["quantity"] = held;
    record["Utilized"] = keysUsed(call, call.userId, level.number);
    record["UserLadder"] =
        QJsonObject{{"ID", level.number}, {"user_id", call.userId}, {"ladder_id", level.number}, {"quantity", held}};
    return record;
}

Reply showLadder(const Call& call)
{
    return answer(jsonList(keyGroups(), [&](const KeyGroup& group) {
        QJsonArray ladder;
        int total = 0;
        // Both ends of the group belong to it, so the Bronze total covers Levels 1 to 4.
        for (int number = group.firstLevel; number <= group.lastLevel; ++number) {
            ladder.append(describeHomeLevel(call, levelAt(number)));
            total += keysHeld(call, call.userId, number);
        }
        return QJsonObject{{"ID", group.id}, {"Title", group.title}, {"Total", total}, {"Ladder", ladder}};
    }));
}

// The common part of the key list and the match screen; each of them adds its own fields to the
// record.
QJsonObject describeHolding(const Call& call, const Level& level)
{
    return {
        {"LadderId", level.number},
        {"Quantity", keysHeld(call, call.userId, level.number)},
        {"Ladder", describeLevel(level)},
    };
}

Reply listMyKeys(const Call& call)
{
    return answer(jsonList(levels(), [&](const Level& level) {
        // Counts every contest entered at this level, finished ones included, so IsUsed stays true
        // after the contest is over.
        const int used = keysUsed(call, call.userId, level.number);
        QJsonObject record = describeHolding(call, level);
        record["IsUsed"] = used > 0;
        record["Utilised"] = used;
        return record;
    }));
}

Reply listLevelsOfMatch(const Call& call)
{
    const Match match = loadMatch(call, call.id(0));
    // The numbers of waiting contests are made up. Seeding with the match id ties them to the
    // match, and since all levels draw from this one Dice in turn, a change to the order of levels
    // changes the numbers.
    Dice dice{match.id};
    const auto describe = [&](const Level& level) {
        // The upper limit shrinks as the levels rise: 10 for Level 1, 7 for Level 8, and 0 for
        // Levels 21 and 22, which therefore never show a waiting contest.
        const int waiting = dice.between(0, (topLevel - level.number) / 2);
        QJsonObject record = describeHolding(call, level);
        record["Contest"] = QJsonObject{{"ContestCount", waiting}, {"IsAvailable", waiting > 0}};
        return record;
    };
    return answer(
        QJsonObject{{"TimeRemaining", match.secondsToStart(call.now)}, {"Levels", jsonList(levels(), describe)}});
}

Reply showKeysForJoining(const Call& call)
{
    const int number = call.id(0);
    // The join dialog of level 2 shows the level 1 keys as well, and expects them first.
    const QList<int> shown = number == 2 ? QList{1, 2} : QList{number};
    // A number off the ladder gets this far and is refused by levelAt.
    return answer(jsonList(shown, [&](int each) {
        const Level& level = levelAt(each);
        return QJsonObject{
            {"ID", level.number},
            {"Title", level.title()},
            {"Quantity", keysHeld(call, call.userId, level.number)},
            {"IsPurchasable", level.isPurchasable()},
            {"PurchaseAmount", level.group().price},
        };
    }));
}

} // namespace

void addLadderRoutes(Router& router)
{
    router.api.get("home/info", showLadder);
    router.api.get("ladders/index", listMyKeys);
    router.api.get("users/ladders/{}", listLevelsOfMatch);
    router.api.get("ladders/view/{}", showKeysForJoining);
}

} // namespace sandbox
