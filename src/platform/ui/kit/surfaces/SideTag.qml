import QtQuick
import Vornik.Ui

// A real team's short name in the colours of its side.
Rectangle {
    id: root

    property alias text: label.text
    property bool sideA: true

    implicitWidth: label.implicitWidth + 12
    implicitHeight: 18
    radius: Theme.tagRadius
    color: sideA ? Theme.sideA : Theme.sideB

    Overline { id: label; anchors.fill: parent; leftPadding: 1; centred: true; color: root.sideA ? Theme.bg : Theme.text }
}
