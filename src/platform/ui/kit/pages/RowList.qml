import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A list with its loading and empty states, its load-more row and pull-to-refresh. A delegate takes `rowWidth`.
ListView {
    id: root

    required property ListHandle control
    property int padding: Theme.gutter
    readonly property real rowWidth: width - 2 * padding
    property alias emptyText: empty.text
    property alias emptyArt: empty.art
    // What goes under the empty text, such as a button.
    property alias emptyAction: actions.data
    readonly property real pull: Math.max(0, -verticalOvershoot)
    readonly property real pullToRefresh: 64
    property bool pulled: false

    objectName: control.objectName
    visible: control.visible
    Layout.fillWidth: true
    Layout.fillHeight: true
    model: control.model
    leftMargin: padding
    rightMargin: padding
    topMargin: Math.min(padding, Theme.gap)
    bottomMargin: padding
    spacing: padding > 0 ? Theme.gap : 0
    clip: true
    reuseItems: true
    currentIndex: -1
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: control.refreshable ? Flickable.DragOverBounds : Flickable.StopAtBounds
    Accessible.role: Accessible.List

    onDraggingChanged: {
        if (dragging || pull < pullToRefresh)
            return
        control.refresh()
        pulled = control.busy
    }

    // Not under the first rows while the others are still to come.
    footer: Item {
        width: root.rowWidth
        height: root.control.hasMore && !root.control.partlyShown ? Theme.touch + Theme.gap : 0

        SecondaryButton {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            control: root.control.loadMore
            visible: root.control.hasMore && !root.control.partlyShown
            small: true
            text: "Load more"
        }
    }

    // Rows reach the view a few a frame, so that no frame builds a whole screen of them, and the rest once those reach
    // past the bottom: those that come into an empty list, and those that the list had when the view was built. Set
    // as the view's own parts are completed, before the view itself builds its first rows.
    Binding {
        target: root.control
        property: "inSteps"
        value: true
        restoreMode: Binding.RestoreNone
    }

    Connections {
        target: root.control.partlyShown ? root.Window.window : null
        function onAfterAnimating() { root.control.showMore(root) }
    }

    Connections {
        target: root.control
        function onBusyChanged() { root.pulled = false }
        function onScrollToStartRequested() { root.contentY = root.originY - root.topMargin }
    }

    CustomScrollView { targetScrollRect: root }

    Loading {
        parent: root
        anchors.centerIn: parent
        visible: root.control.busy && root.control.count === 0 && !root.pulled
    }

    Rectangle {
        parent: root
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.pulled ? Theme.gap : Math.min(root.pull, root.pullToRefresh) - Theme.controlHeight
        width: 40
        height: 40
        radius: 20
        color: Theme.raised
        visible: root.control.refreshable && (root.pulled || root.pull > 0)

        Loading { anchors.centerIn: parent; size: 24 }
    }

    EmptyState {
        id: empty
        objectName: "NoData"
        parent: root
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.wideGutter
        visible: root.control.count === 0 && !root.control.busy && text !== ""
        text: "Nothing here yet"

        ColumnLayout { id: actions; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false }
    }
}
