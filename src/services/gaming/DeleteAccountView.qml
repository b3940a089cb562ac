import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property DeleteAccount screen

    title: "Delete My Account"
    back: screen.btn_back
    footer: SecondaryButton { control: root.screen.btn_paneldelete; text: "Delete My Account"; accent: Theme.red }

    ScrollColumn {
        topPadding: Theme.gutter

        Intro { icon: "delete"; title: "Before you go"; text: "Deleting your account is permanent." }
        Card {
            Remark { iconName: "vpn_key"; text: "You lose your keys, your teams and your place on the ladder." }
            Remark { iconName: "account_balance_wallet"; text: "Withdraw your winnings first." }
            Remark { iconName: "self_improvement"; text: "If you only need time off, take a break instead." }
        }
    }
}
