import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// Looks like an input, but a tap opens a picker: a date, or the options of a dropdown.
ColumnLayout {
    id: root

    property alias control: button.control
    property alias button: button
    property string label
    property string accessibleName: label
    property string value
    property string placeholder
    // Whether `value` is drawn like a placeholder.
    property bool unset: value === ""
    property string iconName: "calendar_today"

    visible: control?.visible ?? true
    spacing: 6

    FieldLabel { text: root.label }

    Tappable {
        id: button

        Layout.fillWidth: true
        implicitWidth: Theme.touch
        implicitHeight: Theme.controlHeight
        horizontalPadding: Theme.gutter
        text: root.value || root.placeholder
        Accessible.name: `${root.accessibleName} ${text}`

        background: FieldFrame { active: button.down; usable: button.usable }
        contentItem: RowLayout {
            Body {
                text: button.text
                color: root.unset ? Theme.edge : button.usable ? Theme.text : Theme.muted
                font.pixelSize: 16
                Layout.fillWidth: true
            }
            Icon { name: root.iconName; size: 20; color: Theme.muted }
        }
    }
}
