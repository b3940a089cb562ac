#include "core/widgets/show_break_time.h"

#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace core {

ShowBreakTime::ShowBreakTime(Screen* parent)
    : Screen(parent, Layer::Dialog)
{
    backRuns(btn_close, [this] { Close(); });
}

void ShowBreakTime::Open(const BreakTime& record)
{
    show();
    game().SetBreakTime(record);
    Break_Time_Show(record);
    ShowTime(record.RemaningTime);
}

void ShowBreakTime::Break_Time_Show(const BreakTime& record)
{
    start_date.text = record.StartDate;
    end_date.text = record.EndDate;
}

void ShowBreakTime::ShowTime(double remaningTime)
{
    endTasks();
    countdown({clock(), remaningTime}, [this](qint64 left) {
        break_time = {QString::number(left / 86400), twoDigits(left / 3600 % 24), twoDigits(left / 60 % 60),
                      twoDigits(left % 60)};
    });
}

} // namespace core
