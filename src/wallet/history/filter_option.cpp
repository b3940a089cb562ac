#include "wallet/history/filter_option.h"

namespace wallet {

FilterOption::FilterOption(Screen* parent, const QStringList& types)
    : Screen(parent, core::Layer::Dialog)
    , options(QStringList{"Please Select Transaction"} + types)
{
    // Each type reads as the server names it, a leading blank and all.
    transaction_type.options = options;

    selectedEnum.options = {"All", "Timed"};
    selectedEnum.onChoose([this](int index) { select(filterEnum(index)); });
    btn_reset.onClick([this] { reset(); });
    backRuns(batck_btn, [this] { hide(); });
    reset();
}

void FilterOption::reset()
{
    select(ALL);
    _dates.reset();
    transaction_type.index = 0;
}

QStringList FilterOption::parameters() const
{
    QStringList pieces = selectedEnum.index() == Timmed ? _dates.parameters() : QStringList();
    return pieces << "type=" + options.value(transaction_type.index());
}

void FilterOption::select(filterEnum period)
{
    selectedEnum.index = period;
    from_date.enabled = period == Timmed;
    to_date.enabled = period == Timmed;
}

} // namespace wallet
