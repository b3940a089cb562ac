import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property AddCash screen
    readonly property bool couponApplied: screen.Clear_Coupon.visible

    title: "Add Cash"
    back: screen.Button_Back
    footer: PrimaryButton { control: root.screen.Button_AddCash; text: "Pay"; iconName: "lock" }

    ScrollColumn {
        Card {
            hero: true
            padding: 0
            spacing: 0

            BalanceRow { control: root.screen.deposit_Amount; label: "Deposit"; iconName: "account_balance_wallet" }
            Divider {}
            BalanceRow { control: root.screen.winnning_Amount; label: "Winning"; iconName: "emoji_events" }
        }
        Section {
            spacing: 8

            Field {
                control: root.screen.amount_InputField
                label: "Amount (₹)"
                placeholder: "Enter amount"
                submit: root.screen.Button_AddCash
            }
            RowLayout {
                objectName: "cashOption"
                spacing: 8

                Repeater {
                    model: root.screen.cashOption.length

                    Chip {
                        required property int index

                        text: root.screen.cashOption[index]
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: root.screen.AddAmount(index + 1)
                    }
                }
            }
        }
        Section {
            spacing: 8

            Field {
                control: root.screen.coupon_InputField
                label: "Coupon code"
                placeholder: "Optional"
                iconName: root.couponApplied ? "check_circle" : "local_offer"
                hints: Qt.ImhNoPredictiveText
                submit: root.screen.Button_applyCode
                onKeyPressed: event => {
                    if (event.matches(StandardKey.Copy))
                        root.screen.Copy()
                    else if (event.matches(StandardKey.Paste))
                        root.screen.Paste()
                    else
                        return
                    event.accepted = true
                }

                LinkButton { control: root.screen.Button_applyCode; text: "Apply"; horizontalPadding: Theme.gap }
                LinkButton { control: root.screen.Clear_Coupon; text: "Remove"; horizontalPadding: Theme.gap }
            }
            Caption {
                control: root.screen.benefit
                color: Theme.green
                font.weight: Font.DemiBold
                wraps: true
                Layout.fillWidth: true
            }
        }
    }
}
