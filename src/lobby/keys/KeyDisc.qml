import QtQuick
import Vornik.Ui

// A group's key on a round ground.
Rectangle {
    property alias group: key.group

    implicitWidth: 88
    implicitHeight: 88
    radius: width / 2
    color: Theme.surface
    border.color: Qt.alpha(Theme.metal[group], 0.35)

    KeyArt { id: key; anchors.centerIn: parent; size: 64 }
}
