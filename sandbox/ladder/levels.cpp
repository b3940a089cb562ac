/*
 * Holds the fixed tables of the ladder, three price groups and 22 levels, each built on first use
 * and handed out by reference. levelAt turns a number into a level, and a level finds its price
 * through its group.
 */
#include "ladder/levels.h"

#include "base/refusal.h"

namespace sandbox {

const QList<KeyGroup>& keyGroups()
{
    // The groups must stay in ascending order without gaps and end at topLevel, since Level::group
    // relies on it.
    static const QList<KeyGroup> groups = {
        {.id = 1, .title = "Bronze", .firstLevel = 1, .lastLevel = 4, .price = 25, .mostPerPurchase = 99},
        {.id = 2, .title = "Silver", .firstLevel = 5, .lastLevel = 9, .price = 400, .mostPerPurchase = 50},
        {.id = 3, .title = "Gold", .firstLevel = 10, .lastLevel = topLevel, .price = 5000, .mostPerPurchase = 10},
    };
    return groups;
}

const QList<Level>& levels()
{
    // Level n has to stand at index n - 1, because levelAt indexes the list instead of searching
    // it.
    static const QList<Level> ladder = {
        {.number = 1},
        {.number = 2},
        {.number = 3},
        {.number = 4},
        {.number = 5},
        {.number = 6},
        {.number = 7},
        {.number = 8, .redeemValue = 2'500},
        {.number = 9, .winReward = 5'000},
        {.number = 10},
        {.number = 11},
        {.number = 12, .winReward = 25'000},
        {.number = 13, .redeemValue = 30'000},
        {.number = 14, .loseReward = 10'000},
        {.number = 15, .winReward = 2'50'000, .loseReward = 25'000},
        {.number = 16, .loseReward = 50'000},
        {.number = 17},
        {.number = 18, .winReward = 10'00'000},
        {.number = 19},
        {.number = 20, .loseReward = 2'00'000},
        {.number = 21, .loseReward = 5'00'000},
        {.number = 22, .winReward = 1'00'00'000, .loseReward = 10'00'000},
    };
    return ladder;
}

const Level& levelAt(int number)
{
    require(number >= 1 && number <= topLevel, "Level not found.");
    return levels()[number - 1];
}

const KeyGroup& Level::group() const
{
    // Takes the first group that does not end below the level: Level 7 passes Bronze, which ends
    // at 4, and stops at Silver, which ends at 9.
    return *std::ranges::find_if(keyGroups(), [this](const KeyGroup& group) { return number <= group.lastLevel; });
}

} // namespace sandbox
