#include "demo/maintenance.h"

#include <QDateTime>

namespace sandbox {

void startMaintenance(const World& world, Time length)
{
    world.setSetting("maintenance_until", world.now + length);
}

std::optional<Reply> maintenanceNotice(const World& world)
{
    const Time left = world.setting("maintenance_until").toLongLong() - world.now;
    if (left <= 0)
        return std::nullopt;
    // The app counts down by the device's clock, which the sandbox's may be ahead of.
    const Time deviceNow = QDateTime::currentSecsSinceEpoch();
    const QJsonObject times{{"current_time", timestamp(deviceNow)},
                            {"upcoming_online_time", timestamp(deviceNow + left)}};
    return json(envelope(Verdict::Refused, "Maintenance Mode", times), HttpStatus::Unavailable);
}

} // namespace sandbox
