import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

HistoryPage {
    id: root

    title: "Transaction History"
    delegate: HistoryCard {
        id: row

        required property string plainAmount
        required property bool expanded

        width: root.rowWidth
        iconName: debit ? "north_east" : "south_west"
        hintIcon: expanded ? "expand_less" : "expand_more"
        onClicked: root.screen.showDetails(index)

        Loader {
            active: row.expanded
            visible: active
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gutter
            sourceComponent: Card {
                objectName: "info_panel"
                color: Theme.raised
                radius: Theme.tileRadius
                padding: Theme.gap

                DetailLine { label: "Title"; value: row.tittle }
                DetailLine { label: "Amount"; value: row.plainAmount }
                DetailLine { label: "Transaction Id"; value: row.transactionId }
                DetailLine { label: "Date"; value: row.date }
            }
        }
        Tappable {
            objectName: "copy"
            parent: row.idLine
            anchors.bottom: parent.bottom
            width: parent.width + 20
            text: "Copy the transaction id"
            actsOn: row.transactionId
            onClicked: root.screen.copyId(row.index)

            Icon {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: row.idLine.height
                name: "content_copy"
                size: 14
                color: Theme.amber
            }
        }
    }

    // Unlike the row's head, this never cuts its value short.
    component DetailLine: RowLayout {
        property alias label: caption.text
        property alias value: detail.text

        spacing: Theme.gap

        Caption { id: caption }
        Strong { id: detail; wraps: true; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
    }
}
