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
            // Drawn while the team was fetched, at the height that the screen chose, unless the field is taller; then
            // stretched to the field.
            size: Math.max(root.screen.fieldArtHeight, Math.ceil(height))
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
                        column: field
                        tappable: !root.screen.upcoming
                        onPlayerTapped: matchplayerId => root.screen.ShowPlayerPoints(matchplayerId)
                    }
                }
            }
        }
    }
}
