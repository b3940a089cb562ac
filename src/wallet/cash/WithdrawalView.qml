import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property Withdrawal screen

    title: "Withdraw"
    back: screen.btn_back
    footer: PrimaryButton { control: root.screen.Button_Withdraw; text: "Withdraw" }

    ScrollColumn {
        BalanceHero { balance: root.screen.balance; label: "Withdrawable balance" }
        Section {
            spacing: 8

            Field {
                control: root.screen.amount
                label: "Amount (₹)"
                placeholder: "Enter amount"
                submit: root.screen.Button_Withdraw
            }
            Caption { control: root.screen.withdrawal_Limit; wraps: true; Layout.fillWidth: true }
        }
        Card {
            RowLayout {
                spacing: Theme.gap

                IconTile { name: "account_balance" }
                RowTitle { text: "Your bank account"; Layout.fillWidth: true }
            }
            Divider {}
            ValueRow { control: root.screen.bank_Name; label: "Bank" }
            ValueRow { control: root.screen.account_Number; label: "Account" }
            ValueRow { control: root.screen.ifsc_Code; label: "IFSC" }
        }
    }
}
