import QtQuick
import Vornik.Ui

// A remote picture by `address`, or the one a handle holds, over a placeholder drawing until it is there.
PictureItem {
    id: root

    property ImageHandle control: null
    // A picture held in memory; a row of a list gives its own.
    property var pixels: control?.picture
    property string placeholder
    property int size: 48

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    implicitWidth: size
    implicitHeight: size

    Binding {
        target: root
        property: "picture"
        value: root.pixels
        when: root.pixels !== undefined
    }

    Art {
        anchors.centerIn: parent
        name: root.ready ? "" : root.placeholder
        size: Math.min(root.width, root.height)
    }
}
