import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

// One balance in a card of several. Children, such as a button, go at its far end.
RowLayout {
    property alias control: figure.control
    property alias label: caption.text
    property alias iconName: tile.name

    Layout.margins: Theme.gutter
    spacing: Theme.gap

    IconTile { id: tile }
    ColumnLayout {
        spacing: 2

        Caption { id: caption; Layout.fillWidth: true }
        Rupees { id: figure }
    }
}
