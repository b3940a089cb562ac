import QtQuick
import Vornik.Ui

PrimaryButton {
    id: root

    property bool selected: false

    small: true
    tone: selected ? Theme.ink : Theme.text
    Accessible.selected: selected

    background: Rectangle {
        radius: height / 2
        color: root.selected ? Theme.amber : root.down ? Theme.line : Theme.raised
        border.color: root.selected ? Theme.amber : Theme.line
    }
}
