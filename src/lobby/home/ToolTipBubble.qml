import QtQuick
import Vornik.Lobby
import Vornik.Ui

// A tooltip that points at `target` from above it, or from below when there is no room above.
Rectangle {
    id: root

    required property MessageToolTip control
    required property rect target
    readonly property real pointAt: target.x + target.width / 2
    readonly property bool above: target.y - height - Theme.gap >= 4

    signal tapped

    objectName: control.objectName
    x: Math.round(Math.max(Theme.gap, Math.min(parent.width - width - Theme.gap, pointAt - width / 2)))
    y: Math.round(above ? target.y - height - Theme.gap : target.y + target.height + Theme.gap)
    width: 260
    height: Math.ceil(column.height) + 2 * Theme.gap
    radius: Theme.controlRadius
    color: Theme.sideA
    Accessible.role: Accessible.ToolTip
    Accessible.name: control.title_text.text
    Accessible.description: control.message_text.text
    Accessible.onPressAction: root.tapped()

    Rectangle {
        x: Math.min(root.width - root.radius - width, root.pointAt - root.x - width / 2)
        y: (root.above ? root.height : 0) - height / 2
        width: 12
        height: 12
        rotation: 45
        antialiasing: true
        color: root.color
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    Column {
        id: column

        x: Theme.gutter
        y: Theme.gap
        width: root.width - 2 * x
        spacing: 4

        RowTitle { control: root.control.title_text; width: parent.width; color: Theme.bg }
        Body { control: root.control.message_text; width: parent.width; color: Theme.line; wraps: true }
    }
}
