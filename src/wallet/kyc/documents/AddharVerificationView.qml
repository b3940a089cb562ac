import QtQuick
import Vornik.Ui
import Vornik.Wallet

DocumentPage {
    id: root

    required property AddharVerification screen

    title: "Verify Address"
    form: screen
    submit: screen.Button_AddharVerify
    fields: [
        DocType { control: root.screen.addressContener },
        Field { control: root.screen.userName; label: root.screen.dynamicAddressVerifyName.text; iconName: "person" },
        Field {
            control: root.screen.addhar_Number
            label: root.screen.dynamicAddressVerifyNumber.text
            iconName: "badge"
            hints: root.screen.numberKeyboard | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        },
        PhotoField { control: root.screen.Button_UploadAddhar_Fornt; label: "Front side" },
        PhotoField { control: root.screen.Button_UploadAddhar_Back; label: "Back side" }
    ]
}
