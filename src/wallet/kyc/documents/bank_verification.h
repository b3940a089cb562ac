#pragma once

#include "wallet/kyc/documents/document_form.h"

namespace wallet {

/// Submits the bank account that withdrawals are paid to, with a photo of its passbook.
class BankVerification : public wallet::DocumentForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hub")

    UI_CONTROL(ui::InputField, account_Number)
    UI_CONTROL(ui::InputField, ifsc_Code)
    UI_CONTROL(ui::InputField, bank_Name)
    UI_CONTROL(wallet::PhotoSlot, Button_UploadBankDoccuments)
    UI_CONTROL(ui::Button, Button_BankVerify)

public:
    explicit BankVerification(core::Screen* hub);

    void Bank_Verify();

private:
    core::KeptText _kept{*this, userName, account_Number, ifsc_Code, bank_Name};
};

} // namespace wallet
