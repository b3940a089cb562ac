import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A chip for each type of document that proves an address.
ColumnLayout {
    id: root

    required property ChoiceHandle control

    spacing: 0

    FieldLabel { text: "Document type" }
    Loading { visible: root.control.busy; size: 24; Layout.margins: Theme.gap }
    Body {
        visible: !root.control.busy && chips.count === 0
        text: "No document types are available."
        color: Theme.muted
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
    }

    GridLayout {
        objectName: root.control.objectName
        visible: chips.count > 0
        columns: 2
        columnSpacing: 8
        rowSpacing: 0

        Repeater {
            id: chips

            model: root.control.options

            Chip {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: modelData
                selects: true
                selected: index === root.control.index
                onClicked: root.control.choose(index)
            }
        }
    }
}
