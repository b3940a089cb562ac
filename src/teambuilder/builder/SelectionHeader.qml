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

    // The places are placed by hand, as a layout arranged them again as each was added, and only the last one taken
    // shows its number.
    Item {
        id: places

        readonly property int spacing: 4
        readonly property real step: (width + spacing) / Math.max(1, root.screen.teamSize)

        objectName: "playerCountImage"
        Layout.fillWidth: true
        implicitHeight: 16

        Repeater {
            model: root.screen.teamSize

            Rectangle {
                required property int index

                x: index * places.step
                width: places.step - places.spacing
                height: places.height
                radius: Theme.tagRadius
                color: index < root.screen.selectPlayerCount ? Theme.amber : Theme.line
            }
        }
        Overline {
            readonly property int taken: root.screen.selectPlayerCount

            visible: taken > 0
            x: (taken - 1) * places.step + (places.step - places.spacing - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            text: taken
            color: Theme.ink
        }
    }

    component Side: Tally {
        Layout.fillWidth: false
        Layout.preferredWidth: 34
    }
}
