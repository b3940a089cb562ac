#pragma once

#include "base/world.h"

namespace sandbox {

/// What a notification is about, which picks its icon.
enum class Topic { Account = 1, Money, Keys, Contest };

void notify(const World& world, int userId, Topic topic, const QString& title, const QString& message);
void welcome(const World& world, int userId);

int unreadNotifications(const World& world, int userId);
void markNotificationsRead(const World& world, int userId);

} // namespace sandbox
