import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

DialogPage {
    id: root

    required property ExitKey screen

    close: screen.btn_close
    Accessible.name: "Redeem keys"

    KeyDisc { group: root.screen.keyGroup; Layout.alignment: Qt.AlignHCenter }
    Title { control: root.screen.key_Name; centred: true; Layout.fillWidth: true }
    Card {
        ValueRow { control: root.screen.key_qty; label: "Available keys" }
        ValueRow { control: root.screen.Key_Amount; label: "Price of a key"; value: `₹ ${control.text}` }
        Divider {}
        ValueRow {
            control: root.screen.key_PurchaseAmount
            label: "You get"
            value: `₹ ${control.text}`
            tone: Theme.green
        }
    }
    Stepper {
        control: root.screen.key_InputField
        minus: root.screen.dec_btn
        plus: root.screen.inc_btn
        label: "Keys to redeem"
    }
    PrimaryButton { control: root.screen.Exit_Key; text: "Redeem" }
}
