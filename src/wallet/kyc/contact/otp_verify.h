#pragma once

#include "wallet/kyc/contact/contact_forms.h"

namespace wallet {

/// Takes the code that the mobile or the e-mail form had sent.
class Otp_Verify : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_PROPERTY(QString, recipient, QString())
    UI_CONTROL(ui::InputField, otp)
    UI_CONTROL(ui::Label, time_Reminning)
    UI_CONTROL(ui::Button, Otp_Submit)
    UI_CONTROL(ui::Button, Otp_Resend)
    UI_CONTROL(ui::Button, btn_back)

public:
    Otp_Verify(ContactForm& mobileForm, ContactForm& emailForm);

    void VerifyOTP();
    void Resend_Otp();
    void Close();

signals:
    /// The form's opener is in front again, and out of date.
    void verifiedForHub();
    void verifiedForProfile();

private:
    void onShow() override;
    void onHide() override { otp.clear(); }

    ContactForm& entryForm() const;
    void finish(const QString& message);

    ContactForm& _mobileForm;
    ContactForm& _emailForm;
    core::OtpCountdown _countdown{*this, time_Reminning, Otp_Resend};
    core::KeptText _kept{*this, otp};
};

} // namespace wallet
