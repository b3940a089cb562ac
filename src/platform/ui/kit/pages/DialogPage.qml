import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A card over a scrim, with its children in a column. As a `sheet` it rises from the bottom edge.
FocusScope {
    id: root

    default property alias content: column.data
    property string title
    // Shown as a cross in the corner.
    property ButtonHandle close: null
    property bool sheet: false
    property int padding: width < 360 ? Theme.gutter : 20
    property alias spacing: column.spacing

    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.start()

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Rectangle {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.sheet ? root.height - height + radius : Math.round((root.height - height) / 2)
        width: root.sheet ? root.width : Math.min(400, root.width - 2 * (root.width < 360 ? Theme.gap : Theme.wideGutter))
        height: scroll.height + (root.sheet ? radius : 0)
        radius: Theme.dialogRadius
        color: Theme.raised
        border.color: Theme.line
        transform: [
            InputFieldForScreenKeyboardPanelAdjuster { fieldHasFocus: root.activeFocus },
            BottomToTopPanelAnimation { shown: root.sheet && root.visible; startPos: card.height }
        ]

        ScrollColumn {
            id: scroll

            width: parent.width
            height: Math.min(implicitHeight, root.height - 2 * Theme.wideGutter)
            padding: root.padding
            topPadding: root.padding

            Heading {
                objectName: "title"
                visible: text !== ""
                text: root.title
                wraps: true
                centred: !root.sheet
                Layout.fillWidth: true
                // Clear of the cross, whose touch area reaches this far into the padded column.
                readonly property real crossReach: cross.visible ? cross.width + cross.anchors.margins - root.padding : 0

                Layout.leftMargin: centred ? crossReach : 0
                Layout.rightMargin: crossReach
            }
            ColumnLayout { id: column; spacing: Theme.gutter }
        }

        IconButton {
            id: cross

            // Read once the dialog has been, though it sits at the top.
            readonly property bool readsLast: true

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            control: root.close
            visible: root.close?.visible ?? false
            iconName: "close"
            text: "Close"
        }
    }

    ParallelAnimation {
        id: entrance

        Ease { target: root; property: "opacity"; from: 0.2; to: 1; duration: Theme.dialogTime }
        Ease { target: card; property: "scale"; from: root.sheet ? 1 : 0.96; to: 1; duration: Theme.dialogTime }
    }
}
