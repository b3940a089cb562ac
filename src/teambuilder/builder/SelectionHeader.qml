import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

// How far the team has come: players, sides, credits, and a slot for each place.
Card {
    id: root

    required property PlayerList screen

    padding: Theme.gap

    RowLayout {
        spacing: root.width < 320 ? 4 : 8

        Tally {
            objectName: "selectPlayerCount"
            label: "Players"
            value: `${root.screen.selectPlayerCount}/${root.screen.teamSize}`
            align: Text.AlignLeft
            Layout.preferredWidth: 68
        }
        Crest { address: root.screen.teamA_Logo; size: root.width < 320 ? 24 : 32 }
        Side { label: root.screen.shortNameTeamA.text; control: root.screen.teamA_Counttext }
        Rectangle { implicitWidth: 1; implicitHeight: 28; color: Theme.line }
        Side { label: root.screen.shortNameTeamB.text; control: root.screen.teamB_Counttext }
        Crest { address: root.screen.teamB_Logo; size: root.width < 320 ? 24 : 32 }
        Tally {
            label: "Credits left"
            control: root.screen.totalCreditText
            align: Text.AlignRight
            Layout.preferredWidth: 68
            Layout.minimumWidth: 68
        }
    }

    RowLayout {
        objectName: "playerCountImage"
        spacing: 4

        Repeater {
            model: root.screen.teamSize

            Rectangle {
                id: slot

                required property int index

                Layout.fillWidth: true
                implicitHeight: 16
                radius: Theme.tagRadius
                color: index < root.screen.selectPlayerCount ? Theme.amber : Theme.line

                // Only the last place taken shows its number.
                Loader {
                    anchors.centerIn: parent
                    active: slot.index + 1 === root.screen.selectPlayerCount

                    sourceComponent: Overline { text: slot.index + 1; color: Theme.ink }
                }
            }
        }
    }

    component Side: Tally {
        Layout.fillWidth: false
        Layout.preferredWidth: 34
    }
}
