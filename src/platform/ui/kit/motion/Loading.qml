import QtQuick
import Vornik.Ui

// The spinner. It turns only while it can be seen.
Item {
    id: root

    property int size: 36
    // Degrees a second, clockwise.
    property real rotationSpeed: 360000 / Theme.spinTime

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: "Loading"

    Art { anchors.centerIn: parent; name: "spinner"; size: root.size; smooth: true; antialiasing: true }

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 360000 / root.rotationSpeed
        loops: Animation.Infinite
        running: root.visible && Theme.motion > 0
    }
}
