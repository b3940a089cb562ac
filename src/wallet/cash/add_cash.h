#pragma once

#include "core/screen.h"
#include "core/widgets/forms.h"
#include "core/widgets/show_break_time.h"

namespace wallet {

struct CashOptions;

/// The deposit screen. It orders a payment, which the user makes in the browser, and reports the gateway's return
/// link whether or not it is still shown.
class AddCash : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, amount_InputField)
    UI_CONTROL(ui::InputField, coupon_InputField)
    UI_CONTROL(ui::Label, deposit_Amount)
    UI_CONTROL(ui::Label, winnning_Amount)
    UI_CONTROL(ui::Label, benefit)
    /// The captions of the quick-add buttons.
    UI_PROPERTY(QStringList, cashOption, QStringList())
    UI_CONTROL(ui::Button, Button_AddCash)
    UI_CONTROL(ui::Button, Button_Back)
    UI_CONTROL(ui::Button, Button_applyCode)
    UI_CONTROL(ui::Button, Clear_Coupon)

public:
    explicit AddCash(const core::Context& context);

    /// Asks for the amount that a purchase lacks. Call it after showing the screen.
    void AddCashData(double amount);
    /// Adds what quick-add button `value`, from 1 to 4, shows.
    Q_INVOKABLE void AddAmount(int value);
    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Paste();

signals:
    /// The screen was left for the one that `add_selectedPanel` names.
    void closed();
    /// The gateway's return link arrived after the screen was left. Only the server knows the new balances.
    void paymentEnded();

private:
    void onShow() override;

    void AddCashDetails();
    void offer(const CashOptions& options);
    void Apply_Code();
    void Clear_Code();
    void Add_Cash();
    void openPaymentPage(const QString& address);
    void OnDeepLinkActivated();
    void Back();

    /// The coupon that the server accepted, whatever the field holds by now.
    QString couponCode;
    core::ShowBreakTime addcashBreak{this};
    core::KeptText _kept{*this, amount_InputField, coupon_InputField};
};

} // namespace wallet
