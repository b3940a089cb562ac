import QtQuick
import Vornik.Ui

// One dot for each slide of a carousel. With a `label`, each dot is a tab that a screen reader or the keyboard
// presses to show its slide.
Row {
    id: root

    property int count: 0
    property int currentIndex: 0
    property string label

    signal picked(int index)

    spacing: 6

    Repeater {
        model: root.count

        Tappable {
            id: dot

            required property int index

            width: index === root.currentIndex ? 18 : 6
            height: 6
            // A screen reader's press needs no room to land on.
            implicitWidth: width
            implicitHeight: height
            enabled: root.label !== ""
            focusPolicy: root.label !== "" ? Qt.StrongFocus : Qt.NoFocus
            accessibleRole: Accessible.PageTab
            text: `${root.label} ${index + 1} of ${root.count}`
            Accessible.ignored: root.label === ""
            Accessible.selected: index === root.currentIndex
            onClicked: root.picked(index)

            background: Rectangle {
                radius: 3
                color: dot.index === root.currentIndex ? Theme.text : Theme.edge
            }

            Behavior on width { Ease {} }
        }
    }
}
