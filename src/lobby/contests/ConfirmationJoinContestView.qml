import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

DialogPage {
    id: root

    required property ConfirmationJoinContest screen

    close: screen.btn_close
    Accessible.name: screen.join_level.text

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 88
        implicitHeight: 88
        radius: 44
        color: Theme.metalTint[root.screen.keyGroup]
        border.color: Theme.line

        KeyArt { anchors.centerIn: parent; group: root.screen.keyGroup; size: 60 }
    }

    Title { control: root.screen.join_level; centred: true; Layout.fillWidth: true }

    Card {
        ValueRow { control: root.screen.total_Key; label: root.screen.key_name.text; icon: "vpn_key" }

        Section {
            control: root.screen.Level_1_Key

            Divider {}
            ValueRow { control: root.screen.level1key_req; label: "Level 1 available Keys:"; icon: "vpn_key" }
        }
    }

    Stepper {
        control: root.screen.key_Input
        minus: root.screen.decrease_btn
        plus: root.screen.inc_btn
        label: "Keys to use"
    }

    RowLayout {
        spacing: Theme.gap

        SecondaryButton { control: root.screen.Button_BuyKey; text: "Buy Key" }
        PrimaryButton { control: root.screen.Button_Join; text: "Join" }
    }
}
