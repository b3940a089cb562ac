import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A check box with its caption.
Tappable {
    id: root

    required property ToggleHandle toggle

    objectName: toggle.objectName
    visible: toggle.visible
    usable: toggle.enabled
    Layout.fillWidth: true
    checked: toggle.isOn
    accessibleRole: Accessible.CheckBox
    onClicked: toggle.flip()

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            name: root.toggle.isOn ? "check_box" : "check_box_outline_blank"
            color: root.toggle.isOn ? Theme.amber : Theme.edge
        }
        Body { text: root.text; wraps: true; Layout.fillWidth: true }
    }
}
