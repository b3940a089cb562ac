#pragma once

#include "core/screen.h"

namespace core {

/// Covers the app while the server is down for maintenance, and counts down to its return.
class Maintenance : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the server client")

    UI_CONTROL(ui::Label, m_maintenanceMessageText)
    UI_CONTROL(ui::Control, countdownPanel)
    UI_CONTROL(ui::Label, m_hoursText)
    UI_CONTROL(ui::Label, m_minText)
    UI_CONTROL(ui::Label, m_secText)
    UI_CONTROL(ui::Button, m_restartAppButton)

public:
    explicit Maintenance(const Context& context);

    /// Restarts the countdown, whether or not the panel is shown.
    void ShowMaintenancePopup(const QString& currentTime, const QString& upcomingOnlineTime);
    void OnClickRestartApp();

private:
    void FormatTime(qint64 seconds);
    void UpdateCountdown(const QDateTime& endTime);

    /// Owns the countdown, which outlasts a hiding of the panel.
    scene::Component _timers;
};

} // namespace core
