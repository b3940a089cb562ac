#pragma once

#include "base/world.h"

namespace sandbox {

/// Makes `app/version` name this version. Without a URL, its package is the one that the sandbox serves.
void publishVersion(const World& world, const QString& version, const QString& packageUrl);

} // namespace sandbox
