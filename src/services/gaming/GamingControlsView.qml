import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property GamingControls screen

    title: "Gaming Controls"
    back: screen.btn_back

    ScrollColumn {
        topPadding: Theme.gutter

        Intro { icon: "health_and_safety"; title: "Play on your terms"; text: "Decide how much you play." }
        MenuCard {
            MenuRow {
                control: root.screen.Take_Break
                iconName: "self_improvement"
                text: "Take a Break"
                detail: "Step away for 1 to 15 days"
            }
            MenuRow {
                control: root.screen.btn_depositlimit
                iconName: "speed"
                text: "Deposit Limit"
                detail: "For a day, a week and a month"
                divider: false
            }
        }
        MenuCard {
            MenuRow {
                control: root.screen.btn_deletemyaccount
                iconName: "delete"
                text: "Delete My Account"
                tone: Theme.red
                divider: false
            }
        }
    }
}
