import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

ScreenPage {
    id: root

    required property ChooseCaptian screen

    component Marker: Tappable {
        id: marker

        property bool chosen
        property string letters
        property int share

        implicitHeight: 64
        accessibleRole: Accessible.RadioButton
        checked: chosen

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 38
            height: 38
            radius: 19
            color: marker.chosen ? Theme.amber : marker.down ? Theme.line : "transparent"
            border.color: marker.chosen ? Theme.amber : Theme.edge

            Strong { anchors.centerIn: parent; text: marker.letters; color: marker.chosen ? Theme.ink : Theme.text }
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            text: marker.share
            color: marker.chosen ? Theme.amber : Theme.muted
        }
    }

    title: screen.teams_Name.text
    back: screen.btn_back
    actions: Pill { control: root.screen.time_Reminning; icon: "schedule" }
    footer: [
        SecondaryButton { control: root.screen.Button_Preview; iconName: "visibility"; text: "Preview" },
        PrimaryButton { control: root.screen.Button_SaveTeam; text: "Save Team" }
    ]

    Card {
        Layout.margins: Theme.gutter
        Layout.topMargin: 4
        Layout.bottomMargin: Theme.gap

        RowLayout {
            Crest { address: root.screen.teamA_Logo }
            RowTitle {
                text: "Choose your Captain\nand Vice Captain"
                wraps: true
                centred: true
                Layout.fillWidth: true
            }
            Crest { address: root.screen.teamB_Logo }
        }
    }

    Divider {}

    RowList {
        id: list

        control: root.screen.captainContainer
        padding: 0

        delegate: Rectangle {
            id: row

            required property int playerId
            required property string art
            required property string playerName
            required property string teamShortName
            required property bool sideA
            required property string role
            required property string avgPoints
            required property int captainBy
            required property int viceCaptainBy
            required property bool captain
            required property bool viceCaptain

            width: list.rowWidth
            height: 76
            color: captain || viceCaptain ? Theme.picked : "transparent"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gutter
                anchors.rightMargin: 8
                spacing: 0

                Art { name: row.art; size: 44; Layout.rightMargin: Theme.gap }

                ColumnLayout {
                    spacing: 4

                    RowTitle { text: row.playerName; whole: true; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 6

                        SideTag { text: row.teamShortName; sideA: row.sideA }
                        Caption { text: `${row.role} · ${row.avgPoints} pts`; Layout.fillWidth: true }
                    }
                }

                Marker {
                    objectName: "captain"
                    text: `${row.playerName} as captain`
                    letters: "C"
                    share: row.captainBy
                    chosen: row.captain
                    onClicked: root.screen.GetCaptainData(row.playerId)
                }

                Marker {
                    objectName: "viceCaptain"
                    text: `${row.playerName} as vice captain`
                    letters: "VC"
                    share: row.viceCaptainBy
                    chosen: row.viceCaptain
                    onClicked: root.screen.GetVice_CaptainData(row.playerId)
                }
            }

            Divider { anchors.bottom: parent.bottom; width: parent.width }
        }
    }
}
