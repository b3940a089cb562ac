#include "core/server/maintenance.h"

#include "core/util/formats.h"

namespace core {
namespace {

constexpr auto underMaintenance = "We are making things better and will be back soon.";

} // namespace

Maintenance::Maintenance(const Context& context)
    : Screen(context, Layer::SystemPage)
    , _timers(context.stage.clock())
{
    // Until a reply says when the maintenance ends, restarting is the only way on.
    m_maintenanceMessageText.text = underMaintenance;
    countdownPanel.hide();
    m_restartAppButton.onClick([this] { OnClickRestartApp(); });
}

void Maintenance::ShowMaintenancePopup(const QString& currentTime, const QString& upcomingOnlineTime)
{
    const QDateTime endTime = parseDateTime(upcomingOnlineTime);
    if (!endTime.isValid())
        return;

    m_maintenanceMessageText.text = underMaintenance;
    countdownPanel.show();
    FormatTime(parseDateTime(currentTime).secsTo(endTime));
    _timers.endTasks();
    _timers.every(1s, [this, endTime] { UpdateCountdown(endTime); });
}

void Maintenance::OnClickRestartApp()
{
    hide();
    context().scenes.load(SceneId::Login);
}

void Maintenance::FormatTime(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    m_restartAppButton.visible = seconds == 0;
    m_hoursText.text = QString::number(seconds / 3600 % 24);
    m_minText.text = QString::number(seconds / 60 % 60);
    m_secText.text = QString::number(seconds % 60);
}

void Maintenance::UpdateCountdown(const QDateTime& endTime)
{
    const qint64 seconds = clock().now().secsTo(endTime);
    FormatTime(seconds);
    if (seconds > 0)
        return;
    m_maintenanceMessageText.text = "Maintenance has ended. Please restart the app.";
    _timers.endTasks();
}

} // namespace core
