#include "wallet/kyc/contact/contact_forms.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "wallet/kyc/kyc_rules.h"

namespace wallet {

ContactForm::ContactForm(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    backRuns(btn_back, [this] { Close(); });
}

template <class Request>
void ContactForm::requestCode(const QString& path, const Request& request, core::Verify kind, const QString& recipient)
{
    if (const auto refusal = firstRefusal(request))
        return redToast(*refusal);

    const auto sent = [this, kind, recipient](const auto&) {
        game().number_email = recipient;
        game().Email_Mobile = kind;
        emit codeSent();
    };
    start(api::post<MobileVerifyResponce>(path, request).holding(loading()).holding(Send_OTP).then(sent));
}

MobileVefiction::MobileVefiction(const core::Context& context)
    : ContactForm(context)
{
    mobile.accept(ui::InputField::Digits, 10);
    Send_OTP.onClick([this] { VerifyMobile(); });
    connect(this, &ContactForm::codeSent, this, &MobileVefiction::hide);
}

void MobileVefiction::VerifyMobile()
{
    const MobileVerifyRequest request{mobile.text()};
    requestCode(ServerConfig::KEY_MOBILE_VERIFY, request, core::Verify::mobile, request.mobile);
}

bool MobileVefiction::openedFromProfile() const
{
    return game().selectedway == core::KYCMobile::PROFILE;
}

EmailVerification::EmailVerification(const core::Context& context)
    : ContactForm(context)
{
    email.accept(ui::InputField::NoBlanks);
    Send_OTP.onClick([this] { VerifyEmail(); });
}

void EmailVerification::VerifyEmail()
{
    const EmailVerifyRequest request{email.text()};
    requestCode(ServerConfig::KEY_EMAIL_VERIFY, request, core::Verify::email, request.email);
}

bool EmailVerification::openedFromProfile() const
{
    return game().selected_way == core::KYCEmail::PROFILE;
}

} // namespace wallet
