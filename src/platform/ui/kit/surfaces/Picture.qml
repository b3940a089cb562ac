import QtQuick
import Vornik.Ui

// A remote picture by `address`, or the one a handle holds, over a placeholder drawing until it is there.
PictureItem {
    id: root

    property ImageHandle control: null
    property string placeholder
    property int size: 48

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    implicitWidth: size
    implicitHeight: size

    Binding {
        target: root
        property: "picture"
        value: root.control?.picture
        when: root.control !== null
    }

    Art {
        anchors.centerIn: parent
        name: root.ready ? "" : root.placeholder
        size: Math.min(root.width, root.height)
    }
}
