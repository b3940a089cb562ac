import QtQuick
import Vornik.Ui

// One dot for each slide of a carousel.
Row {
    id: root

    property int count: 0
    property int currentIndex: 0

    spacing: 6

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.currentIndex ? 18 : 6
            height: 6
            radius: 3
            color: index === root.currentIndex ? Theme.text : Theme.edge

            Behavior on width { Ease {} }
        }
    }
}
