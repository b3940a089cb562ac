import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

ScreenPage {
    id: root

    required property SelectTeam screen

    title: "Select Team"
    subtitle: screen.teams_Name.text
    back: screen.btn_back
    footer: [
        SecondaryButton { control: root.screen.Button_CreateTeam; text: "Create Team" },
        PrimaryButton { control: root.screen.Button_Join }
    ]

    RowList {
        id: list

        control: root.screen.MyTeam_Container
        emptyText: root.screen.No_Data.visible ? "You haven't created a team for this match." : ""

        delegate: TeamCard {
            id: card

            required property bool currentTeam

            width: list.rowWidth
            usable: !currentTeam
            chosen: index === root.screen.ticked
            accessibleRole: Accessible.RadioButton
            checked: chosen
            onClicked: root.screen.GetJoin_ID(index)

            actions: [
                Pill { text: card.currentTeam ? "Current team" : ""; tone: Theme.green; Layout.rightMargin: 8 },
                Icon {
                    visible: !card.currentTeam
                    name: card.chosen ? "check_circle" : "radio_button_unchecked"
                    color: card.chosen ? Theme.amber : Theme.edge
                    Layout.rightMargin: 8
                }
            ]
        }
    }
}
