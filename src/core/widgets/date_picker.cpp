#include "core/widgets/date_picker.h"

#include <QLocale>

namespace core {

DatePicker::DatePicker(const Context& context)
    : Screen(context, Layer::Dialog)
{
    QStringList months;
    for (int each = 1; each <= 12; ++each)
        months.append(QLocale::c().monthName(each));
    month.options = months;
    month.onChoose([this](int index) { moveTo(_date.year(), index + 1, _date.day()); });
    year.onChoose([this](int index) { moveTo(_maximum.year() - index, _date.month(), _date.day()); });
}

Hold DatePicker::open(const DateRange& range, std::function<void(QDate)> closed)
{
    const QDate initial = range.initial.isValid() ? range.initial : clock().now().date();
    _maximum = range.maximum.isValid() ? range.maximum : initial.addYears(10);
    _minimum = std::min(range.minimum.isValid() ? range.minimum : initial.addYears(-100), _maximum);

    QStringList years;
    for (int each = _maximum.year(); each >= _minimum.year(); --each)
        years.append(QString::number(each));
    year.options = years;
    moveTo(initial.year(), initial.month(), initial.day());

    ok.onClick([this, closed] { closed(_date); });
    backRuns(cancel, [closed = std::move(closed)] { closed({}); });
    show();
    return Hold([this] { hide(); });
}

void DatePicker::chooseDay(int day)
{
    moveTo(_date.year(), _date.month(), day);
}

void DatePicker::moveTo(int toYear, int toMonth, int toDay)
{
    const int lastDay = QDate(toYear, toMonth, 1).daysInMonth();
    const QDate wanted(toYear, toMonth, std::min(toDay, lastDay));
    _date = std::clamp(wanted, _minimum, _maximum);
    chosenDate.text = QLocale::c().toString(_date, "ddd, d MMM yyyy");
    month.index = _date.month() - 1;
    year.index = _maximum.year() - _date.year();

    // Weeks begin on Sunday.
    const QDate first(_date.year(), _date.month(), 1);
    std::vector<DayCell> cells(first.dayOfWeek() % 7);
    for (QDate each = first; each.month() == first.month(); each = each.addDays(1))
        cells.push_back({each.day(), each >= _minimum && each <= _maximum, each == _date});
    days.assign(std::move(cells));
}

} // namespace core
