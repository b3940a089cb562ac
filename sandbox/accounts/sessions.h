#pragma once

#include "base/world.h"

namespace sandbox {

/// Returns a new bearer token. Only its digest is kept.
QString startSession(const World& world, int userId);
/// 0 for a token that is not valid.
int userOfToken(const World& world, const QString& token);
void endSessions(const World& world, int userId, const QString& sparedToken = {});

} // namespace sandbox
