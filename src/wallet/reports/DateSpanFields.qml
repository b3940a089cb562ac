import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// The from date and the to date, side by side where both fit.
GridLayout {
    id: root

    required property ButtonHandle from
    required property ButtonHandle to

    Layout.fillWidth: true
    columns: Window.width < 370 ? 1 : 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    Repeater {
        model: ["From", "To"]

        PickField {
            required property int index
            required property string modelData

            control: index === 0 ? root.from : root.to
            label: modelData
            value: control.text
            placeholder: "Select date"
            Layout.preferredWidth: 1
        }
    }
}
