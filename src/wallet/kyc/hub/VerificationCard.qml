import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

// One verification: what it is, its value, and how far it has come.
Card {
    id: root

    required property string name
    required property string value
    required property int badge
    required property bool tappable
    property string title
    property string iconName
    readonly property bool rejected: badge === VerifyAccount.Rejected

    signal tapped

    RowLayout {
        spacing: Theme.gap
        Layout.minimumHeight: Theme.touch

        IconTile { name: root.iconName }
        ColumnLayout {
            spacing: 2

            RowTitle { text: root.title; Layout.fillWidth: true }
            Body {
                objectName: root.name
                text: root.value
                color: root.rejected ? Theme.red : Theme.muted
                wraps: root.rejected
                Layout.fillWidth: true
            }
        }
        PrimaryButton {
            objectName: `${root.name}_Button`
            visible: root.badge === VerifyAccount.ToDo || root.rejected
            usable: root.tappable
            small: true
            text: "Verify"
            Accessible.name: `Verify ${root.title}`
            onClicked: root.tapped()
        }
        Pill { visible: root.badge === VerifyAccount.Pending; text: "Pending"; icon: "schedule" }
        Icon {
            objectName: "verified"
            visible: root.badge === VerifyAccount.Verified
            name: "check_circle"
            size: 28
            color: Theme.green
            Accessible.ignored: false
            Accessible.name: "Verified"
        }
    }
}
