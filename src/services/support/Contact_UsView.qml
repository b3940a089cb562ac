import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property Contact_Us screen

    title: "Contact Us"
    back: screen.btn_back

    ScrollColumn {
        topPadding: Theme.gutter

        Intro { icon: "headset_mic"; title: "We are here to help" }
        MenuCard {
            MenuRow {
                control: root.screen.btn_email
                iconName: "email"
                text: "E-mail us"
                detail: root.screen.emailText.text
            }
            MenuRow {
                control: root.screen.btn_call
                iconName: "call"
                text: "Call us"
                detail: root.screen.mobileNumber.text
            }
            MenuRow {
                control: root.screen.btn_support
                iconName: "forum"
                text: "Support"
                detail: "Raise a ticket or follow one"
                divider: false
            }
        }
        TileGrid {
            columns: root.width < 370 ? 2 : 4

            ActionTile { control: root.screen.btn_Instagram; iconName: "photo_camera"; text: "Instagram" }
            ActionTile { control: root.screen.btn_youtube; iconName: "smart_display"; text: "YouTube" }
            ActionTile { control: root.screen.btn_twitter; iconName: "tag"; text: "Twitter" }
            ActionTile { control: root.screen.btn_facebook; iconName: "thumb_up"; text: "Facebook" }
        }
    }
}
