#pragma once

#include "core/widgets/forms.h"

namespace signin {

/// Takes the code sent after a sign-up or a forgotten password. Closing it uncovers the form that asked for it.
class OtpPanel : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::InputField, OTP_Inputfiled)
    UI_CONTROL(ui::Label, time_Reminning)
    UI_CONTROL(ui::Button, Button_Submit)
    UI_CONTROL(ui::Button, Resend_OTP)
    UI_CONTROL(ui::Button, Button_Back)

public:
    explicit OtpPanel(core::Screen* parent);

    void OnSubmitOtp();
    void ResendOtp();

private:
    void onShow() override { _countdown.ShowTime(); }
    void onHide() override { OTP_Inputfiled.clear(); }

    core::OtpCountdown _countdown{*this, time_Reminning, Resend_OTP};
    core::KeptText _kept{*this, OTP_Inputfiled};
};

} // namespace signin
