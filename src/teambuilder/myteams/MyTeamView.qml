import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

RowList {
    id: root

    required property MyTeam screen

    control: screen.MyTeam_Container
    emptyText: screen.No_Data.visible ? "You haven't created a team for this match." : ""

    delegate: TeamCard {
        id: card

        required property string points

        width: root.rowWidth
        onClicked: if (!root.screen.upcoming) root.screen.TeamPreview(index)

        actions: [
            IconButton {
                objectName: "Button_EditTeam"
                visible: root.screen.upcoming
                iconName: "edit"
                size: 20
                text: "Edit"
                actsOn: card.teamName
                onClicked: root.screen.EditTeam(card.index)
            },
            IconButton {
                objectName: "Button_PreviewTeam"
                visible: root.screen.upcoming
                iconName: "visibility"
                size: 20
                text: "Preview"
                actsOn: card.teamName
                onClicked: root.screen.TeamPreview(card.index)
            },
            IconButton {
                objectName: "Button_CloneTeam"
                visible: root.screen.upcoming
                iconName: "content_copy"
                size: 20
                text: "Clone"
                actsOn: card.teamName
                onClicked: root.screen.CloneTeam(card.index)
            },
            Pill { objectName: "Points"; text: root.screen.upcoming ? "" : `${card.points} pts`; Layout.rightMargin: 8 }
        ]
    }
}
