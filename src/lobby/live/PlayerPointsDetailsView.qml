import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

DialogPage {
    id: root

    required property PlayerPointsDetails screen

    sheet: true
    title: "Player Points"
    close: screen.btn_back

    RowLayout {
        spacing: Theme.gutter

        Avatar { address: root.screen.player_Image; size: 64 }

        ColumnLayout {
            spacing: 4

            Heading { control: root.screen.player_Name; Layout.fillWidth: true }
            Body { control: root.screen.team_Name; color: Theme.muted; Layout.fillWidth: true }
        }
    }

    RowLayout {
        spacing: Theme.gap

        Figure { control: root.screen.points; label: "Points" }
        Figure { control: root.screen.credite; label: "Credits" }
    }

    Loading { visible: root.screen.playerPointsContainer.busy; Layout.alignment: Qt.AlignHCenter }

    ColumnLayout {
        objectName: "playerPointsContainer"
        visible: events.count > 0
        spacing: 0

        RowLayout {
            spacing: Theme.gap
            Layout.bottomMargin: 4

            Overline { text: "EVENT"; color: Theme.muted; Layout.fillWidth: true }
            Overline { text: "ACTUAL"; color: Theme.muted; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 64 }
            Overline { text: "POINTS"; color: Theme.muted; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 56 }
        }

        Repeater {
            id: events

            model: root.screen.playerPointsContainer.model

            ColumnLayout {
                required property string event_Name
                required property string actual
                required property string points

                spacing: 0

                Divider {}
                RowLayout {
                    spacing: Theme.gap
                    Layout.minimumHeight: 34

                    Body { text: event_Name; Layout.fillWidth: true }
                    Body { text: actual; color: Theme.muted; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 64 }
                    Strong { text: points; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 56 }
                }
            }
        }
    }
}
