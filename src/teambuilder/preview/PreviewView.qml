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

        Art {
            anchors.fill: parent
            name: root.screen.fieldArt
            // Drawn at its own height unless the field is taller, then stretched: drawn half as high again, it took
            // 10 ms of the screen's opening.
            size: Math.max(680, Math.ceil(height))
            fillMode: Image.Stretch
        }

        ScrollColumn {
            id: field

            anchors.fill: parent
            padding: 4

            ColumnLayout {
                objectName: "bands"
                Layout.minimumHeight: field.height - 8
                spacing: 8

                Repeater {
                    model: root.screen.bands.model

                    RoleBand {
                        tappable: !root.screen.upcoming
                        onPlayerTapped: matchplayerId => root.screen.ShowPlayerPoints(matchplayerId)
                    }
                }
            }
        }
    }
}
