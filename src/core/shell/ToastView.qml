import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

Item {
    id: root

    required property Toast screen
    readonly property color ink: screen.colour === Toast.White ? Theme.bg : Theme.text

    Rectangle {
        x: Theme.gutter
        y: Theme.gap
        width: parent.width - 2 * x
        height: Math.max(Theme.touch, row.implicitHeight + 2 * Theme.gap)
        radius: Theme.controlRadius
        color: [Theme.toastRed, Theme.toastGreen, Theme.sideA][root.screen.colour]
        opacity: root.screen.message.visible ? 1 : 0
        visible: opacity > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.screen.message.text

        Behavior on opacity { Ease { duration: Theme.dialogTime } }

        RowLayout {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gutter
            width: parent.width - 2 * x
            spacing: 8

            Icon { name: ["error", "check_circle", "info"][root.screen.colour]; size: 20; color: root.ink }
            Strong { text: root.screen.message.text; color: root.ink; wraps: true; Layout.fillWidth: true }
        }
    }
}
