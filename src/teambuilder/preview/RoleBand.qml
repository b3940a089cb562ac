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
    /// The column that the bands lie in, which gives each its width less its padding.
    required property ScrollColumn column
    // The players are built once the field has given the band that width, so that each name is laid out once, at the
    // width that it keeps: the layouts try narrower widths first.
    property bool placed: false

    signal playerTapped(int matchplayerId)

    onWidthChanged: if (!placed && width > 0 && Math.abs(width - (column.width - 2 * column.padding)) < 1)
        placed = true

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
                    model: root.placed ? row.players : []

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
