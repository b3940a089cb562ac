import QtQuick
import Vornik.Ui

// An icon on a small tile. `round` makes it the amber disc that heads a page.
Rectangle {
    id: root

    property string name
    property bool round: false
    property int size: round ? 88 : 40
    property color tone: round ? Theme.amber : Theme.text

    implicitWidth: size
    implicitHeight: size
    radius: round ? size / 2 : Theme.tileRadius
    color: round ? Theme.amberTint : Theme.raised

    Icon {
        anchors.centerIn: parent
        name: root.name
        size: root.size / 2
        color: root.tone
    }
}
