import QtQuick
import QtQuick.Layouts
import Vornik.SignIn
import Vornik.Ui

BrandedForm {
    id: root

    required property LoginController screen

    Heading { text: "Create your account" }
    Field {
        control: root.screen.IF_signUp_mobileText
        label: "Mobile number"
        placeholder: "10 digits"
        iconName: "smartphone"
        hints: Qt.ImhDigitsOnly
        submit: root.screen.Button_SignUp
    }
    Check { toggle: root.screen.ageValidationSignUp; text: "I am 18 or older and accept the Terms & Conditions" }
    PrimaryButton { control: root.screen.Button_SignUp; text: "Sign Up" }

    FormSwitch { question: "Already playing?"; control: root.screen.Button_OpenSignIn; text: "Sign In" }
    LinkButton {
        control: root.screen.btn_TandC
        text: "Terms & Conditions"
        tone: Theme.muted
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -Theme.gap
    }
}
