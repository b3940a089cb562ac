#include "wallet/reports/date_span.h"

namespace wallet {
namespace {

QString textOf(QDate date)
{
    return date.toString("dd-MM-yyyy");
}

} // namespace

DateSpan::DateSpan(core::Screen& form, ui::Button& from, ui::Button& to)
    : _from(from)
    , _to(to)
{
    from.onClick([this, &form] {
        const QDate today = form.clock().now().date();
        form.pickDate({.initial = today, .maximum = today}, [this](QDate date) {
            _from.text = textOf(date);
            selectedTime = date;
        });
    });
    to.onClick([this, &form] {
        const QDate today = form.clock().now().date();
        form.pickDate({.initial = today, .minimum = selectedTime, .maximum = today},
                      [this](QDate date) { _to.text = textOf(date); });
    });
}

void DateSpan::reset(QDate from)
{
    _from.text = textOf(from);
    _to.text = QString();
}

QStringList DateSpan::parameters() const
{
    return {"from_date=" + _from.text(), "to_date=" + _to.text()};
}

} // namespace wallet
