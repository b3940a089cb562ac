import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

// One row of a history. Children go under its transaction id.
Tappable {
    id: root

    default property alias extra: column.data
    required property int index
    required property string tittle
    required property string amount
    required property bool debit
    required property string transactionId
    required property string date
    required property bool hasDetails
    property string iconName
    // Says what a tap does.
    property alias hintIcon: hint.name
    property alias idLine: idLine

    objectName: "Button_details"
    text: `${tittle} ${amount}`
    actsOn: transactionId !== "" ? `${date}, ${transactionId}` : date
    horizontalPadding: Theme.gutter
    topPadding: Theme.gap
    focusRadius: Theme.cardRadius
    // A row with nothing behind it is no control: it takes no focus, and a screen reader hears it as unavailable.
    enabled: hasDetails
    background: Rectangle {
        radius: Theme.cardRadius
        color: root.down && root.hasDetails ? Theme.raised : Theme.surface
        border.color: Theme.line
    }
    contentItem: ColumnLayout {
        id: column

        spacing: 0

        LedgerLine {
            iconName: root.iconName
            heading: root.tittle
            when: root.date
            figure: root.amount
            tone: root.debit ? Theme.debit : Theme.credit
        }
        Divider { Layout.topMargin: Theme.gap }
        RowLayout {
            Caption {
                id: idLine

                objectName: "transaction_Id"
                text: `Transaction Id:${root.transactionId}`
                elide: Text.ElideMiddle
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                Layout.preferredHeight: Theme.smallControlHeight
            }
            Spacer { Layout.minimumWidth: 20 }
            Icon { id: hint; visible: root.hasDetails; size: 22; color: Theme.muted }
        }
    }
}
