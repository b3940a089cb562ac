import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property BuyKey screen

    title: "Buy Keys"
    back: screen.btn_back

    ScrollColumn {
        Card {
            hero: true

            RowLayout {
                spacing: Theme.gutter

                KeyDisc { group: root.screen.keyGroup }
                ColumnLayout {
                    spacing: 0

                    RowTitle { control: root.screen.key_Name; color: Theme.metal[root.screen.keyGroup] }
                    Display { control: root.screen.key_price_text; Layout.fillWidth: true }
                    Caption { text: "per key" }
                }
            }
        }
        ValueRow {
            control: root.screen.available_coin_text
            icon: "account_balance_wallet"
            label: "Available balance"
        }
        Stepper {
            control: root.screen.key_InputField
            minus: root.screen.dec_btn
            plus: root.screen.inc_btn
            label: "Quantity"
        }
        ColumnLayout {
            spacing: 8

            Field {
                control: root.screen.key_coupon
                label: "Coupon code"
                placeholder: "Enter a code"
                submit: root.screen.code_apply

                LinkButton { control: root.screen.remove_coupon; text: "Remove"; horizontalPadding: 8 }
                LinkButton { control: root.screen.code_apply; text: "Apply"; horizontalPadding: 8 }
            }
            RowLayout {
                visible: root.screen.benefit.text !== ""
                spacing: 6

                Icon { name: "check_circle"; size: 16; color: Theme.green }
                Strong { control: root.screen.benefit; color: Theme.green; wraps: true; Layout.fillWidth: true }
            }
        }
        Section {
            control: root.screen.coupons
            visible: root.screen.coupons.count > 0

            RowTitle { control: root.screen.m_availableOfferText }
            Repeater {
                model: root.screen.coupons.model

                CouponCard {
                    usable: !root.screen.coupons.busy
                    onCopied: root.screen.CopyCouponCode(index)
                    onApplied: root.screen.CouponCodeApplyFromListedCoupon(index)
                }
            }
        }
    }

    footer: [
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: false
            Layout.preferredWidth: root.width * 0.4

            Caption { text: "Total" }
            Title {
                control: root.screen.key_PurchaseAmount
                text: `₹ ${control.text}`
                fontSizeMode: Text.HorizontalFit
                Layout.fillWidth: true
            }
        },
        PrimaryButton { control: root.screen.Buy_Key; text: "Buy Keys" }
    ]
}
