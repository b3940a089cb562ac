import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property Billingcontroller screen

    title: "GST Report"
    back: screen.btn_back

    Section {
        Layout.margins: Theme.gutter
        Layout.topMargin: 4

        DateSpanFields { from: root.screen.btn_fromdate; to: root.screen.btn_todate }
        PrimaryButton { control: root.screen.btn_filter; text: "Show invoices" }
    }
    Divider {}
    RowList {
        id: list

        control: root.screen.invoices
        emptyText: "No invoices to show"
        spacing: 8
        delegate: Card {
            id: row

            required property int index
            required property string createDate
            required property string title
            required property string amount
            required property bool downloadable

            width: list.rowWidth
            padding: Theme.gap

            LedgerLine {
                iconName: "receipt_long"
                heading: row.title
                when: row.createDate
                figure: row.amount

                IconButton {
                    objectName: "download"
                    visible: row.downloadable
                    iconName: "file_download"
                    text: "Download"
                    actsOn: `${row.title}, ${row.createDate}`
                    tone: Theme.amber
                    Layout.leftMargin: -8
                    Layout.rightMargin: -8
                    onClicked: root.screen.download(row.index)
                }
            }
        }
    }
}
