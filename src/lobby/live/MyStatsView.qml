import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.TeamBuilder
import Vornik.Ui

ColumnLayout {
    id: root

    required property MyStats screen

    spacing: 0

    Flow {
        objectName: "myStatsTeamContainer"
        visible: chips.count > 0
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.margins: Theme.gutter
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 0

        Repeater {
            id: chips

            model: root.screen.myStatsTeamContainer.model

            Chip {
                required property int index
                required property string team_Number
                required property string points
                required property bool chosen

                objectName: `T${index}`
                selects: true
                selected: chosen
                text: `${team_Number} · ${points}`
                onClicked: root.screen.SwitchTeam(index)
            }
        }
    }

    RowList {
        id: list

        control: root.screen.myStatsContainer
        spacing: 0
        padding: 0
        emptyText: control.busy ? "" : "No points yet."

        delegate: Tappable {
            id: row

            required property int index
            required property string player_Name
            required property string points
            required property string role
            required property string team_Name
            required property bool sideA
            required property string image
            required property bool selected
            required property string badge

            objectName: "Button_Show"
            width: list.width
            height: 64
            leftPadding: Theme.gutter
            rightPadding: Theme.gutter
            text: player_Name
            onClicked: root.screen.ShowPoints(index)

            background: Rectangle {
                color: row.down ? Theme.raised : row.selected ? Theme.picked : "transparent"

                Divider { anchors.bottom: parent.bottom; width: parent.width }
            }

            contentItem: RowLayout {
                spacing: Theme.gap

                Avatar {
                    address: row.image
                    size: 44

                    LeaderBadge { text: row.badge; x: -6; y: -4 }
                }
                ColumnLayout {
                    spacing: 2

                    RowTitle { text: row.player_Name; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 6

                        SideTag { text: row.team_Name; sideA: row.sideA }
                        Caption { text: row.role; Layout.fillWidth: true }
                    }
                }
                Strong { text: `${row.points} pts` }
            }
        }
    }
}
