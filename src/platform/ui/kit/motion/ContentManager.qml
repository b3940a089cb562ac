import QtQuick
import Vornik.Ui

// A carousel of its children, one shown at a time, moved by swipes, by its functions or by a timer.
Item {
    id: root

    default property alias contentPanels: contentArea.data
    readonly property int count: contentArea.children.length
    property int currentIndex: 0
    property bool useTimer: false
    // The ends do not wrap round for a swipe.
    property bool isLimitedSwipe: false
    property real autoMoveTime: 5
    property real swipeThreshold: 50

    function nextContent() { setCurrentIndex((currentIndex + 1) % count) }
    function previousContent() { setCurrentIndex((currentIndex + count - 1) % count) }

    function setCurrentIndex(index: int) {
        if (index >= 0 && index < count)
            currentIndex = index
    }

    function handleSwipe(distance: real) {
        if (isLimitedSwipe && currentIndex === (distance > 0 ? 0 : count - 1))
            return
        if (distance > 0)
            previousContent()
        else
            nextContent()
    }

    function showContent() {
        for (let index = 0; index < count; ++index)
            contentArea.children[index].visible = index === currentIndex
        if (autoMove.running)
            autoMove.restart()
    }

    onCurrentIndexChanged: showContent()
    onCountChanged: showContent()
    Component.onCompleted: showContent()

    MouseArea {
        property real touchStartPos

        anchors.fill: parent
        onPressed: mouse => touchStartPos = mouse.x
        onReleased: mouse => {
            if (Math.abs(mouse.x - touchStartPos) > root.swipeThreshold)
                root.handleSwipe(mouse.x - touchStartPos)
        }
    }

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.bottomMargin: dots.height + Theme.gap
    }

    Dots {
        id: dots
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        count: root.count
        currentIndex: root.currentIndex
    }

    Timer {
        id: autoMove
        interval: root.autoMoveTime * 1000
        repeat: true
        running: root.useTimer && root.visible && root.count > 1
        onTriggered: root.nextContent()
    }
}
