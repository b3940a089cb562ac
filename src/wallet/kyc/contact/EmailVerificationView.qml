import QtQuick
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property EmailVerification screen

    title: "Verify E-mail"
    back: screen.btn_back

    ScrollColumn {
        topPadding: Theme.wideGutter

        Intro { icon: "email"; title: "Your e-mail address"; text: "We will send you a 6-digit OTP by e-mail." }
        Field {
            control: root.screen.email
            label: "E-mail"
            placeholder: "name@example.com"
            iconName: "alternate_email"
            hints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            submit: root.screen.Send_OTP
        }
        PrimaryButton { control: root.screen.Send_OTP; text: "Send OTP" }
    }
}
