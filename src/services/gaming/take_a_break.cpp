#include "services/gaming/take_a_break.h"

#include "core/records/money.h"
#include "core/server/api.h"
#include "services/gaming/records.h"

namespace services {

Teak_A_Break::Teak_A_Break(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    next.onClick([this] { goTo(DayChoice); });
    startBreak.onClick([this] { goTo(Confirmation); });
    breakStart.onClick([this] { Break_Confirm(); });
    backRuns(btn_back, [this] { hide(); });
}

void Teak_A_Break::SetDay(int picked)
{
    pickedDays = picked;
    describeBreak();
}

void Teak_A_Break::onShow()
{
    pickedDays = 0;
    goTo(Introduction);
}

void Teak_A_Break::goTo(Step target)
{
    step = target;
    next.visible = target == Introduction;
    startBreak.visible = target == DayChoice;
    breakStart.visible = target == Confirmation;
    describeBreak();
}

void Teak_A_Break::describeBreak()
{
    constexpr auto dateForm = "d MMM yyyy";
    const QDate today = clock().now().date();
    day.text = QString::number(days());
    day_text.text = days() == 1 ? "Day" : "Days";
    from_date.text = today.toString(dateForm);
    // With no day picked the break that would be sent is one day long, so it ends tomorrow, not today.
    to_date.text = today.addDays(days()).toString(dateForm);
}

void Teak_A_Break::Break_Confirm()
{
    start(api::post<core::Buy_KeyResponse>(ServerConfig::KEY_TEAK_BREAK, BreakRequest{days()})
              .holding(breakStart)
              .evenOnBreak()
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  hide();
              }));
}

} // namespace services
