import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

// A saved team: its two leaders, its sides and its roles. `actions` go beside its name.
Tappable {
    id: root

    property alias actions: end.data
    required property int index
    required property string teamName
    required property var captain
    required property var viceCaptain
    required property var teamA
    required property var teamB
    required property var roles
    property bool chosen: false

    component Leader: ColumnLayout {
        id: leader

        required property var player
        property alias badge: mark.text

        Layout.preferredWidth: 1
        // The two pictures stay level when one name takes a second line.
        Layout.alignment: Qt.AlignTop
        spacing: 4

        Art {
            name: leader.player.art
            size: 52
            Layout.alignment: Qt.AlignHCenter

            LeaderBadge { id: mark; x: -8; y: -2 }
        }
        Caption { text: leader.player.name; color: Theme.text; whole: true; centred: true; Layout.fillWidth: true }
    }

    component Side: RowLayout {
        id: side

        required property var team

        spacing: 6

        Crest { address: side.team.logo; size: 28 }
        Caption { text: side.team.title; Layout.fillWidth: true }
        RowTitle { text: side.team.players }
    }

    text: teamName
    focusRadius: Theme.cardRadius

    background: Rectangle {
        radius: Theme.cardRadius
        color: root.chosen ? Theme.picked : Theme.surface
        border.color: root.chosen ? Theme.amber : Theme.line
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.leftMargin: Theme.gutter
            Layout.rightMargin: 4
            Layout.minimumHeight: Theme.touch

            RowTitle { text: root.teamName; Layout.fillWidth: true }
            RowLayout { id: end; spacing: 0; Layout.fillWidth: false }
        }

        Divider { Layout.leftMargin: 1; Layout.rightMargin: 1 }

        RowLayout {
            Layout.margins: Theme.gap
            Layout.leftMargin: Theme.gutter
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 84
                Layout.rightMargin: 4
                spacing: 8

                Side { team: root.teamA }
                Side { team: root.teamB }
            }

            Leader { player: root.captain; badge: "C" }
            Leader { player: root.viceCaptain; badge: "VC" }
        }

        Divider { Layout.leftMargin: 1; Layout.rightMargin: 1 }

        Row {
            objectName: "roles"
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            Repeater {
                model: root.roles

                Caption {
                    required property var modelData

                    width: root.width / root.roles.length
                    height: Theme.smallControlHeight
                    text: `${modelData.title} ${modelData.players}`
                    font.weight: Font.DemiBold
                    centred: true
                }
            }
        }
    }
}
