import QtQuick
import Vornik.Ui

Rectangle {
    id: root

    // From 0 to 1.
    property real value: 0
    property real drawn: Math.max(0, Math.min(1, value))

    implicitHeight: 6
    radius: height / 2
    color: Theme.line
    Accessible.role: Accessible.ProgressBar
    Accessible.name: `${Math.round(value * 100)}%`

    Behavior on drawn { Ease { duration: Theme.fillTime } }

    Rectangle {
        width: root.width * root.drawn
        height: root.height
        radius: root.radius
        color: Theme.amber
    }
}
