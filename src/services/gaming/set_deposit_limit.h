#pragma once

#include "core/widgets/forms.h"

namespace services {

/// Shows the user's own limits on deposits, and changes all three at once. Only the server judges the amounts.
class SetDepositLimit : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Control, showlimit)
    UI_CONTROL(ui::Label, hr_24)
    UI_CONTROL(ui::Label, day_7)
    UI_CONTROL(ui::Label, day_30)
    UI_CONTROL(ui::Button, change_btn)
    UI_CONTROL(ui::Control, setlimit)
    UI_CONTROL(ui::InputField, Hr24_InputField)
    UI_CONTROL(ui::InputField, day7_InputField)
    UI_CONTROL(ui::InputField, day30_inputField)
    UI_CONTROL(ui::Button, save_Change_btn)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit SetDepositLimit(core::Screen* parent);

private:
    void onShow() override { ShowDepositLimit(); }

    void ShowDepositLimit();
    void ChangeLimit();
    void DepositLimitSet();

    core::KeptText _kept{*this, Hr24_InputField, day7_InputField, day30_inputField};
};

} // namespace services
