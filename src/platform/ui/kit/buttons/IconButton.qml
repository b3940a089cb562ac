import QtQuick
import Vornik.Ui

// A button that is only an icon; its `text` is what a screen reader says.
Tappable {
    id: root

    property string iconName
    property int size: 24
    property color tone: Theme.text

    focusRadius: height / 2
    background: Rectangle {
        radius: height / 2
        color: Theme.line
        visible: root.down
    }
    contentItem: Icon { name: root.iconName; size: root.size; color: root.usable ? root.tone : Theme.edge }
}
