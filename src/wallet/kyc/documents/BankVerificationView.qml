import QtQuick
import Vornik.Ui
import Vornik.Wallet

DocumentPage {
    id: root

    required property BankVerification screen

    title: "Verify Bank Account"
    form: screen
    submit: screen.Button_BankVerify
    fields: [
        Field { control: root.screen.userName; label: "Account holder's name"; iconName: "person" },
        Field {
            control: root.screen.account_Number
            label: "Account number"
            iconName: "tag"
            hints: Qt.ImhPreferNumbers | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        },
        Field {
            control: root.screen.ifsc_Code
            label: "IFSC code"
            placeholder: "ABCD0123456"
            iconName: "place"
            hints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        },
        Field { control: root.screen.bank_Name; label: "Bank name"; iconName: "account_balance" },
        PhotoField { control: root.screen.Button_UploadBankDoccuments; label: "Photo of the passbook" }
    ]
}
