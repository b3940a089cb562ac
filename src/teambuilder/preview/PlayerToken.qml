import QtQuick
import Vornik.TeamBuilder
import Vornik.Ui

// A player on the field.
Tappable {
    id: root

    required property var modelData

    implicitHeight: 84
    text: modelData.playerName
    scale: down ? 0.97 : 1

    Art { id: picture; anchors.horizontalCenter: parent.horizontalCenter; name: root.modelData.art; size: 54 }

    // Only a captain and a vice-captain have one, two players in eleven.
    Loader {
        x: picture.x - 8
        y: -2
        active: root.modelData.badge !== ""

        sourceComponent: LeaderBadge { objectName: "badge"; text: root.modelData.badge }
    }

    Rectangle {
        visible: root.modelData.announced
        x: picture.x + picture.width - width
        y: 2
        width: 14
        height: 14
        radius: 7
        color: root.modelData.isPlaying ? Theme.green : Theme.red
        border.width: 2
        border.color: Theme.bg
    }

    SideTag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 47
        width: Math.min(implicitWidth, root.width - 2)
        text: root.modelData.playerName
        sideA: root.modelData.sideA
        border.color: sideA ? Theme.sideA : Theme.edge
    }

    // The ground keeps the field's lines out of the figures.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 67
        width: credits.width + 8
        height: 16
        radius: Theme.tagRadius
        color: Theme.scrim

        Overline { id: credits; anchors.centerIn: parent; text: root.modelData.credits; color: Theme.text }
    }
}
