import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// An amber icon over its caption, as one of several actions in a row.
Tappable {
    id: root

    property string iconName

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    horizontalPadding: 4
    verticalPadding: Theme.gutter
    focusRadius: Theme.cardRadius

    background: Rectangle {
        radius: Theme.cardRadius
        color: root.down ? Theme.line : Theme.surface
        border.color: Theme.line
    }
    contentItem: Column {
        spacing: 8

        Icon { width: parent.width; name: root.iconName; size: 28; color: Theme.amber }
        Caption {
            width: parent.width
            text: root.text
            color: Theme.text
            font.weight: Font.DemiBold
            wraps: true
            centred: true
        }
    }
}
