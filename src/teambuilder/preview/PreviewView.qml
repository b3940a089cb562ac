import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

ScreenPage {
    id: root

    required property Preview screen

    component Count: Tally { Layout.preferredWidth: 1 }

    title: screen.teams_Name.text
    back: screen.btn_back
    actions: SecondaryButton { control: root.screen.Button_EditTeam; small: true; iconName: "edit"; text: "Edit" }

    Card {
        padding: 8
        Layout.margins: Theme.gutter
        Layout.topMargin: 4
        Layout.bottomMargin: Theme.gap

        RowLayout {
            spacing: 0

            Count { visible: root.screen.upcoming; label: "Players"; control: root.screen.selectedPlayer_Count }
            Count { label: root.screen.TeamA_Name.text; control: root.screen.teamA_PlayerCount }
            Count { label: root.screen.TeamB_Name.text; control: root.screen.teamB_PalyerCount }
            Count { visible: root.screen.upcoming; label: "Credits left"; control: root.screen.credits_Left }
            Count { visible: !root.screen.upcoming; label: "Total points"; control: root.screen.totalPoints }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Art { anchors.fill: parent; name: root.screen.fieldArt; size: 1020; fillMode: Image.Stretch }

        RowList {
            id: list

            anchors.fill: parent
            control: root.screen.bands
            padding: 0
            topMargin: 8
            bottomMargin: 8

            delegate: Item {
                id: band

                required property string title
                required property var firstRow
                required property var secondRow

                objectName: title
                width: list.rowWidth
                // The bands share the field evenly, and scroll when they need more.
                height: Math.max(rows.height + 8, (list.height - 16) / Math.max(1, list.count))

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

                        Overline {
                            id: caption

                            anchors.centerIn: parent
                            text: band.title
                            color: Theme.text
                            font.letterSpacing: 0.6
                        }
                    }

                    Repeater {
                        model: 2

                        Row {
                            id: row

                            required property int index
                            readonly property var players: index === 0 ? band.firstRow : band.secondRow

                            objectName: index === 0 ? "firstRow" : "secondRow"
                            x: (rows.width - width) / 2

                            Repeater {
                                model: row.players

                                PlayerToken {
                                    width: (rows.width - 8) / Math.max(3, row.players.length)
                                    enabled: !root.screen.upcoming
                                    onClicked: root.screen.ShowPlayerPoints(modelData.matchplayerId)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
