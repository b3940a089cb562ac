import QtQuick
import Vornik.Ui

// The keys of one level, as a cell of My Keys.
Item {
    id: root

    required property int index
    required property int level
    required property int group
    required property int held
    required property bool isUsed
    required property int used
    required property bool buyable
    required property bool redeemable
    readonly property bool hasAction: buyable || redeemable
    readonly property color metal: Theme.metal[group]

    signal acted

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.cardRadius
        border.color: root.held > 0 ? Qt.alpha(root.metal, 0.55) : Theme.line
        gradient: Gradient {
            GradientStop { position: 0; color: root.held > 0 ? Theme.metalTint[root.group] : Theme.bg }
            GradientStop { position: 1; color: root.held > 0 ? Theme.surface : Theme.bg }
        }
    }
    Column {
        x: 18
        y: 16
        spacing: 2

        Strong { text: `Level ${root.level}`; color: root.metal }
        Title { objectName: "key"; text: root.held; color: root.held > 0 ? Theme.text : Theme.muted }
        Caption { text: "Available" }
        Caption { visible: root.isUsed; text: `${root.used} used` }
    }
    KeyArt {
        x: root.width - 44 - width / 2
        y: root.hasAction ? 14 : (root.height - height) / 2
        size: root.hasAction ? 44 : 56
        group: root.group
        locked: root.held <= 0
    }
    Loader {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 12
        anchors.bottomMargin: 8
        active: root.hasAction

        sourceComponent: PrimaryButton {
            objectName: "buy_Key"
            implicitWidth: root.redeemable && root.width > 150 ? 76 : 64
            small: true
            text: root.redeemable ? "Redeem" : "Buy"
            usable: !root.redeemable || root.held !== 0
            fill: !usable ? Theme.line : root.redeemable ? Theme.green : root.metal
            Accessible.name: `${text} at level ${root.level}`
            onClicked: root.acted()
        }
    }
}
