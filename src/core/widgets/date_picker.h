#pragma once

#include "core/screen.h"
#include "platform/ui/list.h"

namespace core {

struct DayCell {
    /// 0 for the blanks before the first of the month.
    int day = 0;
    bool allowed = false;
    bool chosen = false;
};
BOOST_DESCRIBE_STRUCT(DayCell, (), (day, allowed, chosen))

/// The calendar dialog. Screens use it through `pickDate`.
class DatePicker : public core::Screen, public scene::Single<DatePicker> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the app")

    UI_CONTROL(ui::Label, chosenDate)
    UI_CONTROL(ui::Choice, month)
    UI_CONTROL(ui::Choice, year)
    UI_LIST(DayCell, days)
    UI_CONTROL(ui::Button, cancel)
    UI_CONTROL(ui::Button, ok)

public:
    explicit DatePicker(const Context& context);

    /// `closed` gets the chosen date, or an invalid one. Dropping the hold closes the dialog.
    Hold open(const DateRange& range, std::function<void(QDate)> closed);
    Q_INVOKABLE void chooseDay(int day);

private:
    void moveTo(int toYear, int toMonth, int toDay);

    QDate _minimum;
    QDate _maximum;
    QDate _date;
};

} // namespace core
