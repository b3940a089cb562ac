#include "wallet/kyc/documents/bank_verification.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "wallet/kyc/kyc_rules.h"

namespace wallet {

BankVerification::BankVerification(core::Screen* hub)
    : DocumentForm(hub)
{
    ifsc_Code.accept(ui::InputField::UpperCase);
    Button_UploadBankDoccuments.setLabels(Constants::MSG_BANK_SCREEN_PASSBOOK,
                                          Constants::MSG_BANK_SCREEN_PASSBOOK_IMAGE);
    Button_BankVerify.onClick([this] { Bank_Verify(); });
}

void BankVerification::Bank_Verify()
{
    const BankVerifyRequest request{
        .name = userName.text(),
        .acc_number = account_Number.text(),
        .IfscCode = ifsc_Code.text(),
        .BankName = bank_Name.text().toUpper(),
        .image = Button_UploadBankDoccuments.imageBase64(),
    };
    if (const auto refusal = firstRefusal(request))
        return redToast(*refusal);
    start(api::post<BankVerifyResponce>(ServerConfig::KEY_BANK_VERIFY, request)
              .holding(loading())
              .holding(Button_BankVerify)
              .then([this](const auto& reply) { finish(reply.message); })
              .orElse([this](const QString& message) { acknowledge(message); }));
}

} // namespace wallet
