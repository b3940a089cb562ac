import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property Tdscontroller screen

    title: "TDS Report"
    back: screen.btn_back
    actions: LinkButton { control: root.screen.btn_download; text: "Download"; iconName: "file_download" }

    Section {
        Layout.margins: Theme.gutter
        Layout.topMargin: 4

        Dropdown { choice: root.screen.financial_year; label: "Financial year" }
        Card {
            hero: true

            ValueRow { control: root.screen.total_deposit; label: "Total deposit" }
            ValueRow { control: root.screen.total_withdrawal; label: "Total withdrawal" }
            Divider {}
            ValueRow { control: root.screen.total_gst_paid; label: "TDS deducted" }
            ValueRow { control: root.screen.total_gst_tobe_paid; label: "TDS to be paid"; tone: Theme.amber }
        }
    }
    Divider {}
    RowList {
        id: list

        control: root.screen.deductions
        emptyText: root.screen.noData ? "No TDS has been deducted" : ""
        spacing: 8

        delegate: Card {
            id: row

            required property string date
            required property string title
            required property string orderId
            required property string amount

            width: list.rowWidth
            padding: Theme.gap
            spacing: 8

            LedgerLine { iconName: "description"; heading: row.title; when: row.date; figure: row.amount }
            Divider {}
            ValueRow { label: "Order ID"; value: row.orderId }
        }
    }
}
