import QtQuick
import Vornik.SignIn
import Vornik.Ui

ScreenPage {
    id: root

    required property LoginController screen

    title: "Forgot Password"
    back: screen.Button_OpenSignIn

    ScrollColumn {
        topPadding: Theme.wideGutter

        Intro { icon: "lock_reset"; title: "Reset your password"; text: "We will send you a code to confirm that it is you." }
        Field {
            control: root.screen.Forget_email_mobile_InputText
            label: "Mobile number or e-mail"
            iconName: "person"
            hints: Qt.ImhEmailCharactersOnly
            submit: root.screen.Button_Forgot_Password
        }
        PrimaryButton { control: root.screen.Button_Forgot_Password; text: "Send OTP" }
    }
}
