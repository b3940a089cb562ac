import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A number with minus and plus beside it.
ColumnLayout {
    id: root

    required property InputHandle control
    required property ButtonHandle minus
    required property ButtonHandle plus
    property string label

    component Step: IconButton {
        id: step

        implicitWidth: 56
        implicitHeight: Theme.controlHeight
        focusRadius: Theme.controlRadius
        background: Rectangle { radius: Theme.controlRadius; color: step.down ? Theme.edge : Theme.line }
    }

    spacing: 6

    FieldLabel { text: root.label }

    RowLayout {
        spacing: 8

        Step { control: root.minus; iconName: "remove"; text: "Less" }
        Field { control: root.control; centred: true; accessibleName: root.label }
        Step { control: root.plus; iconName: "add"; text: "More" }
    }
}
