import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A muted label with its value at the far end.
RowLayout {
    id: root

    property alias control: shown.control
    property alias label: caption.text
    property string value: control?.text ?? ""
    property alias tone: shown.color
    property string icon
    // What a screen reader hears while the row shows no value, such as "No limit".
    property string blank

    visible: control?.visible ?? true
    spacing: 8

    Icon { visible: name !== ""; name: root.icon; size: 20; color: Theme.muted }
    Body { id: caption; color: Theme.muted }
    Strong {
        id: shown

        text: root.value
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
        Accessible.name: text || root.blank
    }
}
