import QtQuick
import Vornik.Ui

// What a win or a loss pays at a level.
Tappable {
    id: root

    property bool win: false
    property string amount
    // The edge at which the level's other label touches this one, or 0.
    property int joinedOn: 0

    topInset: 4
    bottomInset: 4
    text: win ? "WIN" : "LOSE & GET"
    Accessible.name: `${text} ${amount}`

    background: Item {
        Rectangle {
            id: ground

            anchors.fill: parent
            radius: Theme.tileRadius
            color: root.win ? Theme.greenTint : Theme.raised
            border.color: root.win ? Qt.alpha(Theme.green, 0.45) : Theme.kerb
        }
        // Squares the corners on the side where the other label of the level joins this one.
        Rectangle {
            x: root.joinedOn === Qt.AlignRight ? parent.width - width : 0
            width: Theme.tileRadius
            height: parent.height
            visible: root.joinedOn !== 0
            color: ground.color

            Rectangle { width: parent.width; height: 1; color: ground.border.color }
            Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: ground.border.color }
            Rectangle {
                width: 1
                height: parent.height
                visible: root.joinedOn === Qt.AlignLeft
                color: ground.border.color
            }
        }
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
