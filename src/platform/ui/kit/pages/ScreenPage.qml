import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A whole page: top bar, its children in a column, and a footer for the page's action.
Rectangle {
    id: root

    default property alias content: column.data
    property alias title: bar.title
    property alias subtitle: bar.subtitle
    property alias back: bar.back
    property alias actions: bar.actions
    property alias footer: footerRow.data
    property bool footerVisible: footerRow.children.length > 0
    // A page of the bottom bar leaves room for it.
    property bool tab: false

    color: Theme.bg
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.start()

    ColumnLayout {
        id: page

        width: root.width
        height: root.height - (root.tab ? Theme.bottomBarHeight : 0)
        spacing: 0

        TopBar { id: bar; visible: title !== "" || hasBack; Layout.topMargin: 4 }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout { id: column; anchors.fill: parent; spacing: 0 }
        }

        Rectangle {
            visible: root.footerVisible
            Layout.fillWidth: true
            implicitHeight: footerRow.implicitHeight + 2 * Theme.gap
            color: Theme.surface
            transform: KeyBoardController { screenHeight: root.height }

            Divider { width: parent.width }
            RowLayout {
                id: footerRow
                x: Theme.gutter
                y: Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gap
            }
        }
    }

    ParallelAnimation {
        id: entrance

        Ease { target: page; property: "opacity"; from: 0.2; to: 1; duration: Theme.pageTime }
        Ease { target: page; property: "x"; from: root.tab ? 0 : 24; to: 0; duration: Theme.pageTime }
    }
}
