import QtQuick
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property MobileVefiction screen

    title: "Verify Mobile"
    back: screen.btn_back

    ScrollColumn {
        topPadding: Theme.wideGutter

        Intro { icon: "smartphone"; title: "Your mobile number"; text: "We will send you a 6-digit OTP by SMS." }
        Field {
            control: root.screen.mobile
            label: "Mobile number"
            placeholder: "10 digits"
            iconName: "phone"
            submit: root.screen.Send_OTP
        }
        PrimaryButton { control: root.screen.Send_OTP; text: "Send OTP" }
    }
}
