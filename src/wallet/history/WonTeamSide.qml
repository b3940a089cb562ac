import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// One team of a contest won: a tap shows it on the field.
Tappable {
    id: root

    property string team
    property string number
    property string points
    property string rank
    property var portrait
    property string address

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    text: team
    padding: 6
    focusRadius: Theme.tileRadius
    background: Rectangle { radius: Theme.tileRadius; color: root.down ? Theme.raised : "transparent" }
    contentItem: ColumnLayout {
        spacing: 2

        Avatar {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 4
            size: 52
            pixels: root.portrait
            address: root.address
        }
        Strong { objectName: "team_Name"; text: root.team; centred: true; Layout.fillWidth: true }
        Caption { objectName: "team_Number"; text: root.number; centred: true; Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            spacing: 10

            Strong { objectName: "point"; text: root.points ? `${root.points} pts` : "" }
            Caption { objectName: "rank"; text: root.rank ? `#${root.rank}` : "" }
        }
    }
}
