import QtQuick
import Vornik.Ui

// A short status on a tinted, fully round ground: a countdown, "Live", "Pending".
Rectangle {
    id: root

    property LabelHandle control: null
    property string text: control?.text ?? ""
    property string icon
    property color tone: Theme.amber

    objectName: control?.objectName ?? ""
    visible: (control?.visible ?? true) && text !== ""
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 26
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.16)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.icon; size: 14; color: root.tone }
        Caption { text: root.text.trim(); color: root.tone; font.weight: Font.Bold }
    }
}
