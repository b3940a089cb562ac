import QtQuick
import Vornik.Ui

// One of the first three of a leaderboard, on its step.
Item {
    id: root

    required property int index
    required property string teamName
    required property string points
    required property string portrait
    // A row that is being removed has an index of -1.
    readonly property int place: Math.max(0, index)
    // Gold, silver, bronze.
    readonly property int group: 2 - place
    readonly property color metal: Theme.metal[group]

    x: [1, 0, 2][place] * width

    Column {
        anchors.bottom: parent.bottom
        x: 4
        width: parent.width - 8
        spacing: 4

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.place === 0 ? 76 : 60
            height: width
            radius: width / 2
            color: Theme.bg
            border.width: 2
            border.color: root.metal

            Avatar { anchors.fill: parent; anchors.margins: 4; address: root.portrait }
        }
        Strong { width: parent.width; text: root.teamName; whole: true; centred: true }
        Caption { width: parent.width; bottomPadding: 4; text: root.points; color: root.metal; centred: true }
        Rectangle {
            width: parent.width
            height: [72, 54, 42][root.place]
            radius: Theme.tileRadius
            color: Theme.metalTint[root.group]
            border.color: Qt.alpha(root.metal, 0.45)

            Title { anchors.centerIn: parent; text: root.place + 1; color: root.metal }
        }
    }
}
