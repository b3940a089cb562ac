import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A row of a menu card: icon, text, an optional second line and a chevron.
Tappable {
    id: root

    property string iconName
    property string detail
    property color tone: Theme.text
    property bool chevron: true
    property bool divider: true

    Layout.fillWidth: true
    horizontalPadding: Theme.gutter
    verticalPadding: Theme.gap

    background: Rectangle {
        radius: Theme.cardRadius
        color: root.down ? Theme.raised : "transparent"

        Divider { anchors.bottom: parent.bottom; width: parent.width; visible: root.divider }
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            visible: name !== ""
            name: root.iconName
            size: 22
            color: Qt.colorEqual(root.tone, Theme.text) ? Theme.muted : root.tone
        }
        ColumnLayout {
            spacing: 2

            Strong { text: root.text; color: root.tone; Layout.fillWidth: true }
            Caption { visible: text !== ""; text: root.detail; wraps: true; Layout.fillWidth: true }
        }
        Icon { visible: root.chevron; name: "chevron_right"; size: 22; color: Theme.muted }
    }
}
