#pragma once

#include "wallet/kyc/documents/document_form.h"

namespace wallet {

/// Submits the PAN card's details with a photo of it.
class PanVerification : public wallet::DocumentForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the hub")

    UI_CONTROL(ui::InputField, pan_Number)
    UI_CONTROL(ui::Label, dob)
    UI_CONTROL(ui::Button, dob_btn)
    UI_CONTROL(wallet::PhotoSlot, Button_UploadPan)
    UI_CONTROL(ui::Button, Button_PanVerify)

public:
    explicit PanVerification(core::Screen* hub);

    void Pan_Verify();

private:
    void onHide() override;

    core::KeptText _kept{*this, userName, pan_Number};
};

} // namespace wallet
