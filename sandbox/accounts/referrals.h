#pragma once

#include "base/world.h"

namespace sandbox {

void acceptInvitation(const World& world, int friendId, const QString& referCode);

enum class Milestone { Kyc, FirstDeposit };

/// Gives whoever invited this friend their level 1 keys, once for each milestone.
void rewardInviter(const World& world, int friendId, Milestone milestone);

} // namespace sandbox
