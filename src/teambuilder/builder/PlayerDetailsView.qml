import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

DialogPage {
    id: root

    required property PlayerDetails screen

    sheet: true
    title: "Player Info"
    close: screen.btn_back

    RowLayout {
        spacing: Theme.gutter

        Art { name: root.screen.art; size: 72 }

        ColumnLayout {
            spacing: 4

            Heading { control: root.screen.player_Name; Layout.fillWidth: true }
            Body { control: root.screen.team_Name; color: Theme.muted; Layout.fillWidth: true }
            Strong { control: root.screen.role; color: Theme.amber; Layout.fillWidth: true }
        }
    }

    RowLayout {
        spacing: Theme.gap

        Figure { control: root.screen.points; label: "Points" }
        Figure { control: root.screen.credits; label: "Credits" }
    }
}
