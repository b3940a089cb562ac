import QtQuick
import Vornik.Ui

// The "C" or "VC" on a player's picture.
Rectangle {
    property alias text: letters.text

    visible: text !== ""
    width: 24
    height: 24
    radius: 12
    color: Theme.amber
    border.color: Theme.ink

    Overline { id: letters; anchors.centerIn: parent; color: Theme.ink }
}
