import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property MyBalance screen

    tab: true
    title: "Wallet"
    back: screen.Button_Back

    ScrollColumn {
        BalanceHero {
            balance: root.screen.totalBalance
            label: "Total balance"

            PrimaryButton {
                control: root.screen.Button_AddCash
                text: "Add Cash"
                iconName: "add"
                Layout.topMargin: Theme.gap
            }
        }
        Card {
            padding: 0
            spacing: 0

            BalanceRow { control: root.screen.depositBalance; label: "Deposit"; iconName: "account_balance_wallet" }
            Divider {}
            BalanceRow {
                control: root.screen.winning
                label: "Winning"
                iconName: "emoji_events"
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: Theme.gap
                Layout.minimumHeight: Theme.touch

                SecondaryButton { control: root.screen.Button_Verify; text: "Verify"; small: true; accent: Theme.amber }
                SecondaryButton {
                    control: root.screen.Button_Withdrawal
                    text: "Withdraw"
                    small: true
                    accent: Theme.amber
                }
            }
            Divider {}
            BalanceRow { control: root.screen.bonus; label: "Bonus"; iconName: "card_giftcard" }
        }
        Card {
            padding: 0
            spacing: 0

            MenuRow {
                control: root.screen.btn_keyHistory
                text: "Key History"
                iconName: "vpn_key"
                verticalPadding: 20
            }
            MenuRow {
                control: root.screen.btn_transactionHistory
                text: "Transaction History"
                iconName: "receipt_long"
                verticalPadding: 20
                divider: false
            }
        }
    }
}
