import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property UpdatePassword screen

    title: "Change Password"
    back: screen.btn_back
    footer: PrimaryButton { control: root.screen.Button_NewPassword; text: "Change Password" }

    ScrollColumn {
        PasswordField { control: root.screen.old_password; eye: root.screen.old_eye_toggle; label: "Current password" }
        PasswordField {
            control: root.screen.password
            eye: root.screen.Password_eye_toggle
            label: "New password"
            placeholder: "At least 6 characters"
        }
        PasswordField {
            control: root.screen.confirm_Password
            eye: root.screen.confirm_eye_toggle
            label: "Confirm new password"
            submit: root.screen.Button_NewPassword
        }
    }
}
