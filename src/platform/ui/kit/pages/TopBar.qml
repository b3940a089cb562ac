import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A page's title, after its back arrow when it has one. Children go at the far end.
Item {
    id: root

    default property alias actions: end.data
    property ButtonHandle back: null
    property string title
    property string subtitle
    readonly property bool hasBack: back?.visible ?? false

    Layout.fillWidth: true
    implicitHeight: Theme.topBarHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.hasBack ? 4 : Theme.gutter
        anchors.rightMargin: Theme.gutter
        spacing: 4

        IconButton { control: root.back; visible: root.hasBack; iconName: "arrow_back"; text: "Back" }
        ColumnLayout {
            spacing: 0

            Heading {
                objectName: "title"
                text: root.title
                font.pixelSize: root.hasBack ? 18 : 24
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            Caption { visible: text !== ""; text: root.subtitle; Layout.fillWidth: true }
        }
        RowLayout { id: end; spacing: 8; Layout.fillWidth: false }
    }
}
