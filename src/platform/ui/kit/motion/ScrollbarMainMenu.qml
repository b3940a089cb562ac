import QtQuick
import Vornik.Ui

// Runs a scroll view back to `restPosition` at an even pace each time it is shown.
SmoothScrollTween {
    property real restPosition: 0
    property bool shown: scrollRect.visible

    duration: Theme.glideTime
    easing.type: Easing.Linear
    onShownChanged: if (shown) scrollToPosition(restPosition)
}
