import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A question with the link that answers it.
RowLayout {
    property alias question: prompt.text
    property alias control: link.control
    property alias text: link.text

    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: 4

    Body { id: prompt; color: Theme.muted }
    LinkButton { id: link }
}
