import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property ProfileInfo screen

    component ContactRow: MenuRow {
        tone: usable ? Theme.amber : Theme.text
        chevron: usable
    }

    title: "Profile"
    back: screen.Button_Back
    actions: LinkButton { control: root.screen.btn_edit; text: "Edit"; iconName: "edit" }

    ScrollColumn {
        spacing: Theme.gap

        Card {
            hero: true
            padding: 20
            spacing: 4

            Avatar { control: root.screen.player_Image; size: 88; Layout.alignment: Qt.AlignHCenter }
            Title { control: root.screen.userName; centred: true; Layout.fillWidth: true; Layout.topMargin: 8 }
            Body { control: root.screen.teamName; color: Theme.muted; centred: true; Layout.fillWidth: true }
            ValueRow { control: root.screen.levelText; label: "Level"; tone: Theme.amber; Layout.topMargin: Theme.gap }
            ProgressBar { objectName: "fillImage"; value: root.screen.fillImage; Layout.fillWidth: true }
        }
        TileGrid {
            Figure { control: root.screen.total_keys_won; label: "All-time highest level" }
            Figure { control: root.screen.total_levels_won; label: "Current highest level" }
            Figure { control: root.screen.matches; label: "Matches won" }
            Figure { control: root.screen.series; label: "Keys owned" }
        }
        MenuCard {
            ContactRow { control: root.screen.mobileNumber; iconName: "smartphone" }
            ContactRow { control: root.screen.email; iconName: "email"; divider: false }
        }
        LogoutCard { button: root.screen.Button_Logout }
    }
}
