#pragma once

#include "base/units.h"

#include <QList>

namespace sandbox {

constexpr int topLevel = 22;
constexpr int mostKeysPerJoin = 100;

/// A run of levels whose keys are sold at its first one.
struct KeyGroup {
    int id;
    QString title;
    int firstLevel;
    int lastLevel;
    int price;
    int mostPerPurchase;
};

/// One rung of the ladder. Amounts are rupees for each key, and 0 where the level has no such thing.
struct Level {
    int number;
    int winReward = 0;
    int loseReward = 0;
    int redeemValue = 0;

    QString title() const { return QString("Level %1").arg(number); }
    const KeyGroup& group() const;
    bool isPurchasable() const { return number == group().firstLevel; }
    bool isRedeemable() const { return redeemValue > 0; }
};

const QList<KeyGroup>& keyGroups();
const QList<Level>& levels();
/// Refuses a number that is not on the ladder.
const Level& levelAt(int number);

} // namespace sandbox
