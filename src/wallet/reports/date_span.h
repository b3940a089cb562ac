#pragma once

#include "core/screen.h"

namespace wallet {

/// A screen's member that lets the user pick a from date and a to date, neither later than today. Each button's text
/// is its date as the server takes it, or empty.
class DateSpan {
public:
    DateSpan(core::Screen& form, ui::Button& from, ui::Button& to);
    Q_DISABLE_COPY_MOVE(DateSpan)

    /// Sets the texts only: the from date picked last still bounds the to date.
    void reset(QDate from = {});
    /// The two pieces of a query.
    QStringList parameters() const;

private:
    ui::Button& _from;
    ui::Button& _to;
    QDate selectedTime;
};

} // namespace wallet
