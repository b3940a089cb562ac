import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A number with its caption under it, as one of several in a row.
Rectangle {
    id: root

    property alias control: number.control
    property string value: control?.text ?? ""
    property alias label: caption.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 72
    radius: Theme.tileRadius
    color: Theme.surface
    border.color: Theme.line

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 2

        Title { id: number; width: parent.width; text: root.value; centred: true; fontSizeMode: Text.HorizontalFit }
        Caption { id: caption; width: parent.width; centred: true }
    }
}
