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

    // Not antialiased: the drawing's edge is clear already, and a turning antialiased image takes a shader of its
    // own, which a processor-drawn OpenGL compiles for tens of milliseconds in the frame where the spinner first shows.
    Art { anchors.centerIn: parent; name: "spinner"; size: root.size; smooth: true }

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 360000 / root.rotationSpeed
        loops: Animation.Infinite
        running: root.visible && Theme.motion > 0
    }
}
