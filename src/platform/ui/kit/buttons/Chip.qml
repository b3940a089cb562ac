import QtQuick
import Vornik.Ui

PrimaryButton {
    id: root

    property bool selected: false
    // Whether it is one of a choice, read as a radio button, rather than an action.
    property bool selects: false

    small: true
    tone: selected ? Theme.ink : Theme.text
    checked: selects && selected
    accessibleRole: selects ? Accessible.RadioButton : Accessible.Button

    background: Rectangle {
        radius: height / 2
        color: root.selected ? Theme.amber : root.down ? Theme.line : Theme.raised
        border.color: root.selected ? Theme.amber : Theme.line
    }
}
