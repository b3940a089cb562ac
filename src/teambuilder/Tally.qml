import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A number under its caption, in the head of a team.
ColumnLayout {
    id: root

    property alias label: caption.text
    property alias control: number.control
    property string value: control?.text ?? ""
    property int align: Text.AlignHCenter

    spacing: 2

    Caption { id: caption; horizontalAlignment: root.align; Layout.fillWidth: true }
    Heading { id: number; text: root.value; horizontalAlignment: root.align; Layout.fillWidth: true }
}
