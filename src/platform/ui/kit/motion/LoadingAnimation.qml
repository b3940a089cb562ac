import QtQuick
import Vornik.Ui

// A wave of dots, drawn as `frameCount` frames of 50 ms. It starts over each time it is shown.
Row {
    id: root

    property int frameCount: 18
    property int frame: 0

    spacing: 8
    onVisibleChanged: frame = 0

    Timer {
        interval: 50
        repeat: true
        running: root.visible && root.frameCount > 0 && Theme.motion > 0
        onTriggered: root.frame = (root.frame + 1) % root.frameCount
    }

    Repeater {
        model: root.frameCount > 0 ? 3 : 0

        Rectangle {
            required property int index

            width: 8
            height: 8
            radius: 4
            color: Theme.amber
            opacity: 0.6 + 0.4 * Math.cos(2 * Math.PI * (root.frame / root.frameCount - index / 4))
        }
    }
}
