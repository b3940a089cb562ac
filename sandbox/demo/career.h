#pragma once

#include "base/world.h"

namespace sandbox {

constexpr Time careerLength = 35 * day;

/// Plays the demo user's past by the same rules as anyone's present, up to the contests that are still open today.
void playCareer(const World& today, int userId);

} // namespace sandbox
