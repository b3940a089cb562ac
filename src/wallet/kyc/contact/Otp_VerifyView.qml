import QtQuick
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property Otp_Verify screen

    title: "Verification"
    back: screen.btn_back

    OtpForm {
        text: `We have sent a 6-digit OTP to ${root.screen.recipient}.`
        code: root.screen.otp
        submit: root.screen.Otp_Submit
        resend: root.screen.Otp_Resend
        countdown: root.screen.time_Reminning
    }
}
