import QtQuick
import Vornik.SignIn
import Vornik.Ui

ScreenPage {
    id: root

    required property OtpPanel screen

    title: "Verification"
    back: screen.Button_Back

    OtpForm {
        text: "We have sent you a 6-digit OTP."
        code: root.screen.OTP_Inputfiled
        submit: root.screen.Button_Submit
        resend: root.screen.Resend_OTP
        countdown: root.screen.time_Reminning
    }
}
