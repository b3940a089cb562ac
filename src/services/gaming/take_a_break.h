#pragma once

#include "core/screen.h"

namespace services {

/// Explains a break, lets the user choose its length, and starts it once that is confirmed.
class Teak_A_Break : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

public:
    enum Step { Introduction, DayChoice, Confirmation };
    Q_ENUM(Step)

    UI_PROPERTY(services::Teak_A_Break::Step, step, Introduction)
    UI_PROPERTY(int, longestBreak, 15)
    /// 0 until the user picks; the break is then one day.
    UI_PROPERTY(int, pickedDays, 0)
    UI_CONTROL(ui::Label, day)
    UI_CONTROL(ui::Label, day_text)
    UI_CONTROL(ui::Label, from_date)
    UI_CONTROL(ui::Label, to_date)
    UI_CONTROL(ui::Button, next)
    UI_CONTROL(ui::Button, startBreak)
    UI_CONTROL(ui::Button, breakStart)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit Teak_A_Break(core::Screen* parent);

    Q_INVOKABLE void SetDay(int picked);

private:
    void onShow() override;

    int days() const { return std::max(1, pickedDays()); }
    void goTo(Step target);
    void describeBreak();
    void Break_Confirm();
};

} // namespace services
