import QtQuick
import Vornik.SignIn
import Vornik.Ui

ScreenPage {
    id: root

    required property ChangePassword screen

    title: "New Password"
    back: screen.Button_Back

    ScrollColumn {
        topPadding: Theme.wideGutter

        Intro { icon: "password"; title: "Choose a password"; text: "Use at least 6 characters." }
        PasswordField { control: root.screen.password; eye: root.screen.Password_eye_toggle; label: "New password" }
        PasswordField {
            control: root.screen.confirm_Password
            eye: root.screen.confirm_eye_toggle
            label: "Confirm password"
            submit: root.screen.Button_NewPassword
        }
        PrimaryButton { control: root.screen.Button_NewPassword; text: "Save Password" }
    }
}
