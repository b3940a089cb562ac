#include "services/gaming/gaming_controls.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace services {

GamingControls::GamingControls(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    // A late answer about the break must not open its page over another.
    const auto opening = [this](Screen& page) {
        return [this, &page] {
            endTasks();
            page.show();
        };
    };
    Take_Break.onClick([this] { Break(); });
    btn_depositlimit.onClick(opening(panel_depositlimit));
    btn_deletemyaccount.onClick(opening(panel_delteaccount));
    backRuns(btn_back, [this] { hide(); });
}

void GamingControls::Break()
{
    const core::BreakTime stored = game().GetBreakTime().value_or(core::BreakTime());
    const QDateTime end = core::parseDateTime(stored.EndDate);
    const qint64 remaining = end.isValid() ? end.toSecsSinceEpoch() - clock().now().toSecsSinceEpoch() : 0;
    if (remaining <= 0)
        return CheckForTime();

    breatTimePanel.show();
    breatTimePanel.Break_Time_Show(stored);
    breatTimePanel.ShowTime(double(remaining));
}

void GamingControls::CheckForTime()
{
    const auto answered = [this](const core::BreakTimeResponce& reply) {
        if (reply.data->OnBreak && reply.data->RemaningTime > 0)
            breatTimePanel.Open(*reply.data);
        else
            break_Panel.show();
    };
    start(api::get<core::BreakTimeResponce>(ServerConfig::KEY_BREAK_TIME).holding(Take_Break).then(answered));
}

} // namespace services
