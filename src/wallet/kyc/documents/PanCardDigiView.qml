import QtQuick
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property PanCardDigi screen

    title: "Verify PAN Card"
    back: screen.btn_Back
    footer: PrimaryButton { control: root.screen.btn_submit; text: "Submit" }

    ScrollColumn {
        topPadding: Theme.wideGutter

        Intro { icon: "cloud_done"; title: "With DigiLocker"; text: "Enter your details as they are on the card." }
        Field { control: root.screen.pancard_name; label: "Name on the card"; iconName: "person" }
        PanNumberField { control: root.screen.pancard_number }
        PickField {
            control: root.screen.dob
            label: "Date of birth"
            value: root.screen.dob_text.text
            placeholder: "Date of Birth"
        }
    }
}
