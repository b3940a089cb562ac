#pragma once

#include "core/state/enums.h"
#include "core/widgets/forms.h"

namespace wallet {

/// What the mobile and the e-mail form share. Their opener says in `GameManager` where they were opened from.
class ContactForm : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Button, Send_OTP)
    UI_CONTROL(ui::Button, btn_back)

public:
    void Close() { hide(); }
    virtual bool openedFromProfile() const = 0;

signals:
    void codeSent();

protected:
    explicit ContactForm(const core::Context& context);

    template <class Request>
    void requestCode(const QString& path, const Request& request, core::Verify kind, const QString& recipient);
};

/// Asks for a code to be sent to a mobile number.
class MobileVefiction : public wallet::ContactForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, mobile)

public:
    explicit MobileVefiction(const core::Context& context);

    void VerifyMobile();
    bool openedFromProfile() const override;

private:
    void onShow() override { mobile.clear(); }

    core::KeptText _kept{*this, mobile};
};

/// Asks for a code to be sent to an e-mail address.
class EmailVerification : public wallet::ContactForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, email)

public:
    explicit EmailVerification(const core::Context& context);

    void VerifyEmail();
    bool openedFromProfile() const override;

private:
    void onShow() override { email.clear(); }

    core::KeptText _kept{*this, email};
};

} // namespace wallet
