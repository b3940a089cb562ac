import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property Refer_Earn screen

    title: "Refer and Earn"
    back: screen.btn_back
    footer: PrimaryButton { control: root.screen.shareBtn; text: "Share Invitation"; iconName: "share" }
    footerVisible: screen.shareBtn.visible

    ScrollColumn {
        topPadding: Theme.gutter

        Intro { icon: "person_add"; title: "Invite friends, earn keys" }
        Card {
            hero: true

            RowLayout {
                ColumnLayout {
                    spacing: 2

                    Caption { text: "Your referral code" }
                    Title { control: root.screen.referCode; font.letterSpacing: 1; Layout.fillWidth: true }
                }
                SecondaryButton {
                    control: root.screen.refer_code_btn
                    text: "Copy"
                    iconName: "content_copy"
                    small: true
                    accent: Theme.amber
                }
            }
        }
        Card {
            Remark { iconName: "verified_user"; tone: Theme.amber; text: root.screen.ReferredBonus.text }
            Remark { iconName: "vpn_key"; tone: Theme.amber; text: root.screen.FirstDepositBonus.text }
        }
        MenuCard {
            MenuRow { control: root.screen.btn_whatsapp; iconName: "chat"; text: "WhatsApp" }
            MenuRow { control: root.screen.btn_referrals; iconName: "group"; text: "My Referrals"; divider: false }
        }
    }
}
