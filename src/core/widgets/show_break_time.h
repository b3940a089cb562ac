#pragma once

#include "core/records/user.h"
#include "core/screen.h"

namespace core {

/// Tells a user on a break when it began and ends, and counts down what is left of it.
class ShowBreakTime : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Label, start_date)
    UI_CONTROL(ui::Label, end_date)
    /// Days, hours, minutes and seconds.
    UI_PROPERTY(QStringList, break_time, QStringList())
    UI_CONTROL(ui::Button, btn_close)

public:
    explicit ShowBreakTime(core::Screen* parent);

    /// Shows the panel for a record that came from the server, and stores the record.
    void Open(const BreakTime& record);
    /// The callback for a request's `onBreak`.
    auto opener() { return std::bind_front(&ShowBreakTime::Open, this); }

    void Break_Time_Show(const BreakTime& record);
    void ShowTime(double remaningTime);
    void Close() { hide(); }
};

} // namespace core
