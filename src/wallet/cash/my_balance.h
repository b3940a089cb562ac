#pragma once

#include "core/screen.h"

namespace wallet {

/// The Wallet tab: the three balances and their total, and the ways to move money or look back at it.
class MyBalance : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Label, depositBalance)
    UI_CONTROL(ui::Label, bonus)
    UI_CONTROL(ui::Label, winning)
    UI_CONTROL(ui::Label, totalBalance)
    UI_CONTROL(ui::Button, Button_AddCash)
    UI_CONTROL(ui::Button, Button_Verify)
    UI_CONTROL(ui::Button, Button_Withdrawal)
    UI_CONTROL(ui::Button, Button_Back)
    UI_CONTROL(ui::Button, btn_keyHistory)
    UI_CONTROL(ui::Button, btn_transactionHistory)

public:
    explicit MyBalance(const core::Context& context);

    /// Loads the balances, in place of any load on its way. Does nothing while the wallet is hidden.
    void MyBalanceRequest();

signals:
    void depositRequested();
    void withdrawalRequested();
    void verificationRequested();
    void keyHistoryRequested();
    void transactionHistoryRequested();

private:
    void onShow() override { MyBalanceRequest(); }
    void onFocus(bool focused) override;

    void AddCash();
    void VerifyScreenOpen();

    scene::Task _load;
};

} // namespace wallet
