import QtQuick
import Vornik.Ui

// The sign at the foot of a key group, which sells its keys.
Tappable {
    id: root

    required property int group
    readonly property string name: ["Bronze", "Silver", "Gold"][group]
    readonly property color metal: Theme.metal[group]
    readonly property bool narrow: width < 190

    x: Theme.gutter
    topInset: 1
    bottomInset: 1
    focusRadius: height / 2
    text: `Buy ${name} keys`

    background: Rectangle { radius: height / 2; color: root.down ? Theme.raised : Theme.bg; border.color: Theme.line }

    KeyArt { x: root.narrow ? 6 : 12; anchors.verticalCenter: parent.verticalCenter; group: root.group; size: 30 }
    Column {
        x: root.narrow ? 38 : 49
        anchors.verticalCenter: parent.verticalCenter

        Strong { text: root.name; color: root.metal }
        Caption { text: `Levels ${["1–4", "5–9", "10–22"][root.group]}` }
    }
    Rectangle {
        x: root.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        width: root.narrow ? 48 : 56
        height: 34
        radius: height / 2
        color: Theme.metalTint[root.group]
        border.color: root.metal

        Strong { anchors.centerIn: parent; text: "Buy"; color: root.metal }
    }
}
