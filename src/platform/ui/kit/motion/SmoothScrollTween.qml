import QtQuick
import Vornik.Ui

// Eases a scroll view to a position from 0 (its start) to 1 (its end). A drag takes over at once.
NumberAnimation {
    id: root

    required property Flickable scrollRect
    readonly property bool isDragging: scrollRect.dragging

    function scrollToPosition(position: real) {
        stop()
        const range = Math.max(0, scrollRect.contentHeight - scrollRect.height)
        to = scrollRect.originY + range * Math.max(0, Math.min(1, position))
        start()
    }

    target: scrollRect
    property: "contentY"
    duration: Theme.scrollTime
    easing.type: Easing.InOutQuad
    onIsDraggingChanged: if (isDragging) stop()
}
