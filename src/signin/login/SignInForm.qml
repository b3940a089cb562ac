import QtQuick
import QtQuick.Layouts
import Vornik.SignIn
import Vornik.Ui

BrandedForm {
    id: root

    required property LoginController screen

    Field {
        control: root.screen.IF_email_mobile_InputText
        label: "Mobile number or e-mail"
        iconName: "person"
        hints: Qt.ImhEmailCharactersOnly
    }
    PasswordField {
        control: root.screen.IF_password_Text
        eye: root.screen.Password_eye_toggle
        label: "Password"
        submit: root.screen.Button_SignIn
    }
    ColumnLayout {
        Layout.topMargin: -Theme.gap
        spacing: 0

        LinkButton { control: root.screen.Button_OpenForgotPassword; text: "Forgot password?"; Layout.alignment: Qt.AlignRight }
        Check { toggle: root.screen.ageValidationSignIn; text: "I confirm that I am 18 or older" }
    }
    PrimaryButton { control: root.screen.Button_SignIn; text: "Sign In" }

    RowLayout {
        spacing: Theme.gap

        Divider {}
        Caption { text: "or" }
        Divider {}
    }
    SecondaryButton { control: root.screen.google.Button_Google; text: "Continue with Google" }
    SecondaryButton { control: root.screen.apple.withapleBtn; text: "Continue with Apple" }

    FormSwitch { question: "New here?"; control: root.screen.Button_OpenSignUp; text: "Sign Up" }
    LinkButton {
        control: root.screen.btn_TandC
        text: "Terms & Conditions"
        tone: Theme.muted
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -Theme.gap
    }
}
