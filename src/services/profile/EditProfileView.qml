import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property EditProfile screen

    title: "Edit Profile"
    back: screen.back_btn
    footer: PrimaryButton { control: root.screen.update_btn; text: "Update Profile" }

    Connections {
        target: root.screen
        function onShownChanged() { form.contentY = 0 }
    }

    ScrollColumn {
        id: form

        Section {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            Avatar { control: root.screen.player_Image; size: 64; Layout.alignment: Qt.AlignHCenter }
            LinkButton { control: root.screen.uploadImage_btn; text: "Change picture"; iconName: "photo_camera" }
        }
        Field { control: root.screen.userName; label: "Name"; iconName: "person" }
        PickField {
            control: root.screen.dob_btn
            label: "Date of birth"
            value: root.screen.dob.text
            placeholder: "Please select your date of birth."
        }
        Section {
            spacing: 6

            FieldLabel { text: "Gender" }
            TabRow { control: root.screen.select_Gender; segmented: true }
        }
        RowLayout {
            spacing: Theme.gap

            Field { control: root.screen.city; label: "City"; Layout.preferredWidth: 3 }
            Field {
                control: root.screen.pin_Code
                label: "Pin code"
                submit: root.screen.update_btn
                Layout.preferredWidth: 2
            }
        }
        Card {
            ValueRow { control: root.screen.team_Name; label: "Team name" }
            ValueRow { control: root.screen.email; label: "E-mail" }
            ValueRow { control: root.screen.mobile; label: "Mobile" }
            ValueRow { control: root.screen.state; label: "State" }
        }
        SecondaryButton { control: root.screen.channge_password_object; text: "Change Password"; iconName: "lock" }
    }
}
