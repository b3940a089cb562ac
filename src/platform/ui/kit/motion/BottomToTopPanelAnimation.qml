import QtQuick
import Vornik.Ui

// A transform that brings its panel up from `startPos` pixels below its place each time `shown` turns on.
Translate {
    id: root

    property bool shown: false
    property real startPos: 320
    property int animationDuration: Theme.pageTime
    readonly property Ease entrance: Ease {
        target: root
        property: "y"
        from: root.startPos
        to: 0
        duration: root.animationDuration
    }

    onShownChanged: if (shown) entrance.restart()
}
