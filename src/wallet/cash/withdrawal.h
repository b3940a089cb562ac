#pragma once

#include "core/screen.h"
#include "core/widgets/forms.h"

namespace wallet {

/// Shows what can be withdrawn and to which bank account, and sends a withdrawal.
class Withdrawal : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, amount)
    UI_CONTROL(ui::Label, balance)
    UI_CONTROL(ui::Label, bank_Name)
    UI_CONTROL(ui::Label, account_Number)
    UI_CONTROL(ui::Label, ifsc_Code)
    UI_CONTROL(ui::Label, withdrawal_Limit)
    UI_CONTROL(ui::Button, Button_Withdraw)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit Withdrawal(const core::Context& context);

signals:
    void closed();

private:
    void onShow() override { WithdrawDetails(); }
    void onHide() override { amount.clear(); }

    void WithdrawDetails();
    void Withdraw();
    void Close();

    core::KeptText _kept{*this, amount};
};

} // namespace wallet
