#pragma once

#include "base/world.h"

#include <QJsonObject>

namespace sandbox {

constexpr Time passLifetime = 10 * minute;

/// A pass is a short-lived secret that stands for some claims, such as an OAuth code. Returns the secret.
QString issuePass(const World& world, const QString& kind, const QJsonObject& claims);
/// None for a pass that is unknown, of another kind, used up or too old.
std::optional<QJsonObject> claimsOfPass(const World& world, const QString& kind, const QString& secret);
void revokePass(const World& world, const QString& secret);

} // namespace sandbox
