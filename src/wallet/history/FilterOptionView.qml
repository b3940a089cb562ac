import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

DialogPage {
    id: root

    required property FilterOption screen

    sheet: true
    title: "Filter"
    close: screen.batck_btn

    TabRow { control: root.screen.selectedEnum; segmented: true }
    DateSpanFields { from: root.screen.from_date; to: root.screen.to_date }
    Dropdown { choice: root.screen.transaction_type; label: "Transaction type" }
    RowLayout {
        spacing: Theme.gap
        Layout.topMargin: 8

        SecondaryButton { control: root.screen.btn_reset; text: "Reset" }
        PrimaryButton { control: root.screen.apply_filter; text: "Apply" }
    }
}
