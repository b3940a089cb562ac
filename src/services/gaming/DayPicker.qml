import QtQuick
import Vornik.Services
import Vornik.Ui

// The lengths of a break in a row from the left, one picked by a tap. The tiles share out the width so that the row
// shows whole tiles wherever it comes to rest.
ListView {
    id: root

    required property Teak_A_Break screen
    readonly property int shown: Math.max(1, Math.floor((width + spacing) / (60 + spacing)))
    readonly property real itemWidth: (width - (shown - 1) * spacing) / shown

    objectName: "dateContainer"
    implicitHeight: 76
    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    snapMode: ListView.SnapToItem
    model: screen.longestBreak

    delegate: Tappable {
        id: item

        required property int index
        readonly property int days: index + 1
        // Until one is picked the break is one day long, as the card under the row says.
        readonly property bool picked: days === Math.max(1, root.screen.pickedDays)

        width: root.itemWidth
        height: root.height
        text: `${days} ${word.text}`
        // The one picked reads as chosen.
        accessibleRole: Accessible.RadioButton
        checked: picked

        onClicked: root.screen.SetDay(days)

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
