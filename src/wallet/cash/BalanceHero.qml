import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

// The balance that a page is about. Children go under it.
Card {
    property alias balance: figure.control
    property alias label: caption.text

    hero: true
    padding: 20
    spacing: 4

    Strong { id: caption; color: Theme.muted; centred: true; Layout.fillWidth: true; Layout.topMargin: 4 }
    Rupees { id: figure; centred: true; font.pixelSize: 34 }
}
