import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

// The players of one role under its name. The bands share the spare height of the field.
Item {
    id: root

    required property string title
    required property var firstRow
    required property var secondRow
    property bool tappable: false

    signal playerTapped(int matchplayerId)

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: rows.height

    Column {
        id: rows

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: caption.width + 2 * Theme.gap
            height: 22
            radius: 11
            color: Theme.scrim

            Overline { id: caption; anchors.centerIn: parent; text: root.title; color: Theme.text }
        }

        Repeater {
            model: 2

            Row {
                id: row

                required property int index
                readonly property var players: index === 0 ? root.firstRow : root.secondRow

                objectName: index === 0 ? "firstRow" : "secondRow"
                x: (rows.width - width) / 2

                Repeater {
                    model: row.players

                    PlayerToken {
                        width: rows.width / Math.max(3.5, row.players.length)
                        enabled: root.tappable
                        onClicked: root.playerTapped(modelData.matchplayerId)
                    }
                }
            }
        }
    }
}
