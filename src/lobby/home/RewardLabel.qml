import QtQuick
import Vornik.Ui

// What a win or a loss pays at a level.
Tappable {
    id: root

    property bool win: false
    property string amount

    topInset: 4
    bottomInset: 4
    text: win ? "WIN" : "LOSE & GET"
    Accessible.name: `${text} ${amount}`

    background: Rectangle {
        radius: Theme.tileRadius
        color: root.win ? Theme.greenTint : Theme.raised
        border.color: root.win ? Qt.alpha(Theme.green, 0.45) : Theme.kerb
    }

    Overline {
        y: 9
        width: root.width
        text: root.text
        color: root.win ? Theme.green : Theme.muted
        font.pixelSize: root.width < 80 ? 10 : 11
        centred: true
    }
    Heading {
        y: 22
        width: root.width
        text: root.amount ? `₹${root.amount}` : ""
        font.pixelSize: root.width < 80 ? 12 : 14
        centred: true
    }
}
