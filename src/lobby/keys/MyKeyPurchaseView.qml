import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property MyKeyPurchase screen
    readonly property ListHandle cards: screen.cards

    title: "My Keys"
    tab: true

    GridView {
        id: grid

        objectName: root.cards.objectName
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        bottomMargin: Theme.gutter
        cellWidth: Math.floor(width / 2)
        cellHeight: 120
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: root.cards.model
        Accessible.role: Accessible.List

        // Its room is kept while it is hidden, so that the cards do not jump when the list arrives.
        header: Item {
            width: grid.width
            height: 84

            Rectangle {
                id: summit

                readonly property int held: root.screen.availbleKey

                objectName: root.screen.level22.objectName
                visible: root.screen.level22.visible
                anchors.fill: parent
                anchors.margins: 4
                radius: Theme.cardRadius
                color: Theme.metalTint[2]
                border.color: held > 0 ? Theme.metal[2] : Theme.dullGold

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.gap
                    spacing: Theme.gap

                    Art { name: "trophy"; size: 56 }
                    ColumnLayout {
                        spacing: 2

                        Heading { text: "Level 22"; color: Theme.metal[2] }
                        Caption {
                            text: summit.held > 0 ? `${summit.held} available · ${root.screen.utilizedKey} used`
                                                  : "No keys yet"
                            Layout.fillWidth: true
                        }
                    }
                    KeyArt { group: 2; locked: summit.held <= 0 }
                }
            }
        }
        delegate: KeyCard {
            width: grid.cellWidth
            height: grid.cellHeight
            onActed: root.screen.act(index)
        }

        Connections {
            target: root.cards

            function onScrollToStartRequested() { grid.positionViewAtBeginning() }
        }
        CustomScrollView { targetScrollRect: grid }
        Loading { parent: grid; anchors.centerIn: parent; visible: grid.count === 0 && root.cards.busy }
        EmptyState {
            objectName: "NoData"
            parent: grid
            anchors.centerIn: parent
            width: parent.width
            visible: grid.count === 0 && !root.cards.busy
            text: "No keys to show"
        }
    }
}
