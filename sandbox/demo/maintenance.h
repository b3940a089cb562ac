#pragma once

#include "base/world.h"
#include "http/reply.h"

namespace sandbox {

/// Closes both servers for this long. 0 opens them again.
void startMaintenance(const World& world, Time length);
/// What every request gets while they are closed.
std::optional<Reply> maintenanceNotice(const World& world);

} // namespace sandbox
