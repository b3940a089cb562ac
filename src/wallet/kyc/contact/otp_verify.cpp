#include "wallet/kyc/contact/otp_verify.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "wallet/kyc/records.h"

namespace wallet {
namespace {

constexpr int codeLength = 6;

bool isForMobile()
{
    return core::Screen::game().Email_Mobile == core::Verify::mobile;
}

/// E-mail addresses go through the mobile paths too; the last segment tells the two apart.
QString withKind(const QString& path)
{
    return api::path(path, isForMobile() ? 1 : 2);
}

} // namespace

Otp_Verify::Otp_Verify(ContactForm& mobileForm, ContactForm& emailForm)
    : Screen(mobileForm.context(), core::Layer::Page)
    , _mobileForm(mobileForm)
    , _emailForm(emailForm)
{
    otp.accept(ui::InputField::Digits, codeLength);
    Otp_Submit.onClick([this] { VerifyOTP(); });
    Otp_Resend.onClick([this] { Resend_Otp(); });
    backRuns(btn_back, [this] { Close(); });
    for (const ContactForm* form : {&mobileForm, &emailForm})
        connect(form, &ContactForm::codeSent, this, &Otp_Verify::show);
}

void Otp_Verify::VerifyOTP()
{
    const OTPVerifyRequest request{otp.text(), game().number_email};
    start(api::post<MobileVerifyResponce>(withKind(ServerConfig::KEY_OTP_VERIFY), request)
              .holding(Otp_Submit)
              .then([this](const auto& reply) { finish(reply.message); }));
}

void Otp_Verify::Resend_Otp()
{
    const ResendOtpRequest request{game().number_email};
    start(api::post<core::ResendOtpResponse>(withKind(ServerConfig::KEY_OTP_RESEND_VERIFY), request)
              .holding(Otp_Resend)
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  _countdown.ShowTime();
              }));
}

void Otp_Verify::Close()
{
    entryForm().show();
    hide();
}

void Otp_Verify::onShow()
{
    recipient = game().number_email;
    _countdown.ShowTime();
}

ContactForm& Otp_Verify::entryForm() const
{
    return isForMobile() ? _mobileForm : _emailForm;
}

void Otp_Verify::finish(const QString& message)
{
    greenToast(message);
    entryForm().hide();
    hide();
    if (entryForm().openedFromProfile())
        emit verifiedForProfile();
    else
        emit verifiedForHub();
}

} // namespace wallet
