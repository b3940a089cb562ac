import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// Underlined tabs for a choice; with `segmented` they are the segments of one bar. Each is named by its index.
Rectangle {
    id: root

    required property ChoiceHandle control
    property var labels: control.options
    property var icons: []
    property bool segmented: false
    property color accent: Theme.amber
    readonly property real tabWidth: width / Math.max(1, labels.length)

    objectName: control.objectName
    visible: control.visible
    Layout.fillWidth: true
    implicitHeight: Theme.touch
    radius: Theme.controlRadius
    color: segmented ? Theme.surface : "transparent"
    border.width: segmented ? 1 : 0
    border.color: Theme.line

    Divider { anchors.bottom: parent.bottom; width: parent.width; visible: !root.segmented }

    Rectangle {
        property real position: root.control.index
        readonly property real inset: root.segmented ? 4 : Math.min(24, root.tabWidth / 5)

        x: position * root.tabWidth + inset
        y: root.segmented ? inset : root.height - height
        width: root.tabWidth - 2 * inset
        height: root.segmented ? root.height - 2 * inset : 3
        radius: root.segmented ? Theme.smallRadius : 1.5
        color: root.segmented ? Theme.amberTint : root.accent
        visible: root.control.index >= 0

        Behavior on position { Ease {} }
    }

    Repeater {
        model: root.labels.length

        LinkButton {
            required property int index

            objectName: index
            x: index * root.tabWidth
            width: root.tabWidth
            text: root.labels[index] ?? ""
            iconName: root.icons[index] ?? ""
            tone: index === root.control.index ? root.accent : Theme.text
            // Segments are read as one of a group of radio buttons, tabs as tabs.
            checked: root.segmented && index === root.control.index
            accessibleRole: root.segmented ? Accessible.RadioButton : Accessible.PageTab
            Accessible.selected: !root.segmented && index === root.control.index
            onClicked: root.control.choose(index)
        }
    }
}
