import QtQuick
import Vornik.Ui
import Vornik.Wallet

DialogPage {
    id: root

    required property ModeChooser screen

    title: screen.title
    close: screen.btn_close
    sheet: true

    Card {
        padding: 0
        spacing: 0

        MenuRow {
            control: root.screen.btn_quorlex
            iconName: "handshake"
            text: "Use your Quorlex KYC"
            detail: "Take over what our partner has verified"
        }
        MenuRow {
            control: root.screen.btn_digi_locker
            iconName: "cloud_done"
            text: "DigiLocker"
            detail: "No photo needed"
        }
        MenuRow {
            control: root.screen.btn_manual_poup
            iconName: "add_a_photo"
            text: "Upload manually"
            detail: "Send us a photo for review"
            divider: false
        }
    }
}
