import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// One team of a contest won: a tap shows it on the field.
Tappable {
    id: root

    property bool own: false
    property string team
    property string number
    property string points
    property string rank
    property var portrait
    property string address

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    text: team !== "" ? team : own ? "Your team" : "The opponent's team"
    padding: 6
    focusRadius: Theme.tileRadius
    background: Rectangle { radius: Theme.tileRadius; color: root.down ? Theme.raised : "transparent" }
    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 6
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: "transparent"
            border.width: 2
            border.color: root.own ? Theme.green : "transparent"

            Avatar { anchors.fill: parent; anchors.margins: 4; pixels: root.portrait; address: root.address }
        }
        Strong { objectName: "team_Name"; text: root.team; elide: Text.ElideRight; centred: true; Layout.fillWidth: true }
        SideTag {
            objectName: "team_Number"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2
            visible: root.number !== ""
            text: root.number
            sideA: root.own
        }
        Title { objectName: "point"; text: root.points; centred: true; Layout.fillWidth: true }
        Caption { text: "points"; centred: true; Layout.fillWidth: true }
        Pill {
            objectName: "rank"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            text: root.rank ? `Rank ${root.rank}` : ""
            icon: root.own ? "trending_up" : ""
            tone: root.own ? Theme.green : Theme.muted
        }
    }
}
