#include "wallet/kyc/documents/pan_verification.h"

#include "core/server/api.h"
#include "wallet/kyc/kyc_rules.h"

namespace wallet {

PanVerification::PanVerification(core::Screen* hub)
    : DocumentForm(hub)
{
    pan_Number.accept(ui::InputField::UpperCase);
    dob_btn.onClick([this] { pickDateOfBirth([this](QDate date) { dob.text = date.toString("yyyy-MM-dd"); }); });
    Button_UploadPan.setLabels("Upload PAN Card Image", "PAN Card image uploaded!");
    Button_PanVerify.onClick([this] { Pan_Verify(); });
}

void PanVerification::Pan_Verify()
{
    const PanVerifyRequest request{
        .name = userName.text(),
        .pan_number = pan_Number.text(),
        .dob = dob.text(),
        .image = Button_UploadPan.imageBase64(),
    };
    if (const auto refusal = firstRefusal(request))
        return redToast(*refusal);
    start(api::post<PanVerifyResponce>(ServerConfig::KEY_PAN_VERIFY, request)
              .holding(loading())
              .holding(Button_PanVerify)
              .then([this](const auto& reply) { finish(reply.message); }));
}

void PanVerification::onHide()
{
    DocumentForm::onHide();
    dob.text = QString();
}

} // namespace wallet
