import QtQuick
import Vornik.Services
import Vornik.Ui

// The lengths of a break in a row. One is picked by a tap, or by swiping it to the centre.
Swipe {
    id: root

    required property Teak_A_Break screen

    objectName: "dateContainer"
    implicitHeight: 76
    itemWidth: 60
    spacing: 8
    model: screen.longestBreak

    onMovementEnded: screen.SetDay(currentIndex + 1)

    delegate: Tappable {
        id: item

        required property int index
        readonly property int days: index + 1
        readonly property bool picked: days === root.screen.pickedDays

        width: root.itemWidth
        height: root.height
        text: `${days} ${word.text}`
        // The one picked reads as chosen.
        accessibleRole: Accessible.RadioButton
        checked: picked

        onClicked: {
            root.currentIndex = index
            root.screen.SetDay(days)
        }

        background: Rectangle {
            radius: Theme.tileRadius
            color: item.picked ? Theme.amberTint : Theme.surface
            border.color: item.picked ? Theme.amber : Theme.line
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            Title { width: parent.width; text: item.days; centred: true }
            Caption {
                id: word
                width: parent.width
                text: item.days === 1 ? "Day" : "Days"
                color: item.picked ? Theme.amber : Theme.text
                centred: true
            }
        }
    }
}
