import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property MyContest screen

    title: screen.teames_Name.text
    back: screen.btn_back
    actions: [
        Pill { control: root.screen.time_Reminning; icon: "schedule" },
        IconButton {
            control: root.screen.Button_MyKeys
            iconName: "vpn_key"
            text: "My Keys"
            Layout.leftMargin: -8
            Layout.rightMargin: -Theme.gap
        }
    ]
    footerVisible: screen.Button_PlayerList.visible
    footer: PrimaryButton { control: root.screen.Button_PlayerList; iconName: "add"; text: "Create Team" }

    TabRow { control: root.screen.Contest_MyTeam }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowList {
            id: list

            anchors.fill: parent
            control: root.screen.Level_Container
            spacing: 8
            emptyText: root.screen.No_Data.visible ? "No levels are open for this match." : ""

            delegate: ContestLevelRow {
                width: list.rowWidth
                onChosen: root.screen.JoinContest_Confirmation(index)
            }
        }

        ScreenSlot { anchors.fill: parent; screen: root.screen.joinedLevels }
        ScreenSlot { anchors.fill: parent; screen: root.screen.myTeams }
    }
}
