import QtQuick
import Vornik.Ui

// A row of items that snaps one of them to its centre; that one is `currentIndex`.
ListView {
    id: root

    // The width that the delegate gives itself.
    property real itemWidth: width

    orientation: ListView.Horizontal
    clip: true
    interactive: count > 1
    boundsBehavior: Flickable.StopAtBounds
    snapMode: itemWidth > width / 2 ? ListView.SnapOneItem : ListView.SnapToItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (width - itemWidth) / 2
    preferredHighlightEnd: (width + itemWidth) / 2
    highlightMoveDuration: Theme.pageTime
    highlightMoveVelocity: -1

    // What the keyboard or a screen reader moves into, out of sight, comes to the middle.
    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            for (let each = root.Window.activeFocusItem; each; each = each.parent) {
                if (each.parent !== root.contentItem)
                    continue
                if (each.x < root.contentX || each.x + each.width > root.contentX + root.width)
                    root.currentIndex = root.indexAt(each.x + each.width / 2, each.y + each.height / 2)
                return
            }
        }
    }

    // A trace, written when the item in the centre changes; QT_LOGGING_RULES="vornik.motion.debug=true" shows it.
    onCurrentIndexChanged: console.debug(traces, "Current Selected Level" + currentIndex)

    LoggingCategory { id: traces; name: "vornik.motion"; defaultLogLevel: LoggingCategory.Info }
}
