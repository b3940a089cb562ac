import QtQuick
import Vornik.Ui
import Vornik.Wallet

DocumentPage {
    id: root

    required property PanVerification screen

    title: "Verify PAN Card"
    form: screen
    submit: screen.Button_PanVerify
    fields: [
        Field { control: root.screen.userName; label: "Name on the card"; iconName: "person" },
        PickField {
            control: root.screen.dob_btn
            label: "Date of birth"
            value: root.screen.dob.text
            placeholder: "Date of Birth"
        },
        PanNumberField { control: root.screen.pan_Number },
        PhotoField { control: root.screen.Button_UploadPan; label: "Photo of the card" }
    ]
}
