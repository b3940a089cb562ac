import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A level of the ladder with the keys held at it. A locked one has no button, and answers a tap anywhere.
Tappable {
    id: root

    required property int index
    required property string level
    required property string key
    required property int keyGroup
    required property bool hasKeys
    required property bool purchasable
    required property string opponentAvailable

    signal chosen

    text: level
    padding: Theme.gap
    focusRadius: Theme.cardRadius
    onClicked: if (!join.visible) chosen()

    background: Rectangle {
        radius: Theme.cardRadius
        color: root.hasKeys ? Theme.surface : "transparent"
        border.color: Theme.line
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            radius: Theme.tileRadius
            color: root.hasKeys ? Theme.metalTint[root.keyGroup] : Theme.surface

            KeyArt { anchors.centerIn: parent; group: root.keyGroup; locked: !root.hasKeys; size: 36 }
        }

        ColumnLayout {
            spacing: 2

            RowTitle { text: root.level; color: root.hasKeys ? Theme.text : Theme.muted; Layout.fillWidth: true }

            RowLayout {
                spacing: 3

                Caption { text: root.key; Layout.rightMargin: 4 }
                Icon { visible: opponents.visible && root.width > 320; name: "person"; size: 14; color: Theme.green }
                Caption {
                    id: opponents

                    visible: root.opponentAvailable !== ""
                    text: `${root.opponentAvailable} waiting`
                    color: Theme.green
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                }
            }
        }

        PrimaryButton {
            id: join

            objectName: "Join"
            visible: root.hasKeys || root.purchasable
            small: true
            text: root.hasKeys ? "Join" : "BUY"
            actsOn: root.level
            fill: !root.hasKeys ? "transparent" : down ? Theme.amberPressed : Theme.amber
            stroke: Theme.amber
            tone: root.hasKeys ? Theme.ink : Theme.amber
            onClicked: root.chosen()
        }
    }
}
