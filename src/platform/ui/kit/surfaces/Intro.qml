import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// The head of a form: an icon on a disc, a title and a line of explanation.
ColumnLayout {
    property alias icon: disc.name
    property alias title: heading.text
    property alias text: explanation.text

    Layout.bottomMargin: 8
    spacing: 8

    IconTile { id: disc; round: true; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8 }
    Title { id: heading; wraps: true; centred: true; Layout.fillWidth: true }
    Body { id: explanation; visible: text !== ""; color: Theme.muted; wraps: true; centred: true; Layout.fillWidth: true }
}
