#pragma once

#include "base/world.h"

namespace sandbox {

inline const QString demoMobile = "9000000001";

/// Fills empty tables with the bots, the demo accounts and the weeks of play behind the main one.
void seed(const World& world);

/// Only a hash is stored, so each start sets the password that it prints.
void setDemoPassword(const World& world, const QString& password);

} // namespace sandbox
