import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property MoreScreens screen

    tab: true
    title: "More"

    ScrollColumn {
        spacing: Theme.gap

        TileGrid {
            columns: 3

            ActionTile { control: root.screen.btn_invite; iconName: "person_add"; text: "Invite Friends" }
            ActionTile { control: root.screen.btn_verify; iconName: "verified_user"; text: "Verify Account" }
            ActionTile { control: root.screen.btn_gaming; iconName: "health_and_safety"; text: "Gaming Controls" }
        }
        MenuCard {
            MenuRow {
                iconName: "play_circle_filled"
                text: "How to Play"
                onClicked: root.screen.ExternalLinkCall(MoreScreens.HowToPlay)
            }
            MenuRow {
                iconName: "stars"
                text: "Fantasy Points System"
                onClicked: root.screen.ExternalLinkCall(MoreScreens.PointsSystem)
            }
            MenuRow { iconName: "help"; text: "FAQs"; onClicked: root.screen.ExternalLinkCall(MoreScreens.Faqs) }
            MenuRow { control: root.screen.btn_contact; iconName: "headset_mic"; text: "Contact Us"; divider: false }
        }
        MenuCard {
            MenuRow { control: root.screen.tds_panel_btn; iconName: "description"; text: "TDS Report" }
            MenuRow {
                control: root.screen.bill_panel_btn
                iconName: "receipt_long"
                text: "GST Report"
                divider: false
            }
        }
        MenuCard {
            MenuRow { control: root.screen.setting; iconName: "settings"; text: "Settings" }
            MenuRow { control: root.screen.btn_policies; iconName: "policy"; text: "Policies" }
            MenuRow { control: root.screen.btn_about; iconName: "info"; text: "About Us"; divider: false }
        }
        LogoutCard { button: root.screen.Logout }
    }
}
