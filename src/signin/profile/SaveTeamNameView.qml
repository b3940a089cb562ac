import QtQuick
import Vornik.SignIn
import Vornik.Ui

ScreenPage {
    id: root

    required property SaveTeamName screen

    title: "Your Profile"
    actions: LinkButton { control: root.screen.Button_Logout; text: "Logout"; iconName: "logout" }
    footer: PrimaryButton { control: root.screen.Button_SaveTeamName; text: "Save and Play" }

    ScrollColumn {
        Field { control: root.screen.IF_Name; label: "Name"; iconName: "person" }
        Field { control: root.screen.IF_Set_Team_Name; label: "Team name"; placeholder: "3 to 15 characters"; iconName: "shield" }
        PickField {
            control: root.screen.Dob_BTn
            label: "Date of birth"
            value: root.screen.DOB_text.text
            placeholder: "* Date Of birth"
        }
        Dropdown { choice: root.screen.state_Dropdown; label: "State"; unset: choice.index === 0 }
        PasswordField { control: root.screen.IF_Password; eye: root.screen.Password_eye_toggle; label: "Password" }
        PasswordField { control: root.screen.IF_Confirm_Password; eye: root.screen.confirm_eye_toggle; label: "Confirm password" }
        Field {
            control: root.screen.IF_Refer_Code
            label: "Referral code"
            placeholder: "Optional"
            iconName: "redeem"
            isPaste: true
            submit: root.screen.Button_SaveTeamName
        }
    }
}
