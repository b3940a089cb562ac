import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

RowList {
    id: root

    required property JoinedContestList screen

    control: screen.joinedContestListContainer
    emptyText: screen.No_Data.visible ? "You haven't joined a contest for this match." : ""

    delegate: Rectangle {
        id: level

        required property int index
        required property string title
        required property string totalContest
        required property string team
        required property string keyName
        required property int keyGroup
        required property bool isActive
        required property var cards
        required property bool hasMore

        width: root.rowWidth
        implicitHeight: column.implicitHeight
        radius: Theme.cardRadius
        color: Theme.surface
        border.color: Theme.line

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0

            Tappable {
                objectName: "Button_JoinedContestDetails"
                text: level.keyName
                Layout.fillWidth: true
                padding: Theme.gap
                leftPadding: Theme.gutter
                focusRadius: Theme.cardRadius
                onClicked: root.screen.JoinedContestDetailsRequest(level.index)

                contentItem: RowLayout {
                    spacing: Theme.gap

                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: Theme.tileRadius
                        color: Theme.metalTint[level.keyGroup]

                        KeyArt { anchors.centerIn: parent; group: level.keyGroup; size: 28 }
                    }
                    ColumnLayout {
                        spacing: 2

                        RowTitle { text: level.title || level.keyName; elide: Text.ElideRight; Layout.fillWidth: true }
                        Caption { text: `${level.totalContest} · ${level.team}`; Layout.fillWidth: true }
                    }
                    Icon { name: level.isActive ? "expand_less" : "expand_more"; size: 24; color: Theme.text }
                }
            }

            ColumnLayout {
                visible: level.isActive
                spacing: Theme.gap
                Layout.margins: Theme.gap
                Layout.topMargin: 0

                Repeater {
                    objectName: "cards"
                    model: level.cards

                    ContestCard {
                        id: card

                        Layout.fillWidth: true
                        onSideTapped: opponent => root.screen.TeamPreview(level.index, card.index, opponent)
                        onSwitchTapped: root.screen.Switch_Team(level.index, card.index)
                        onCompareTapped: root.screen.TeamCompare(level.index, card.index)
                        onHelpTapped: root.screen.Help(level.index, card.index)
                    }
                }

                SecondaryButton {
                    objectName: "ButtonLoadMore"
                    visible: level.hasMore
                    small: true
                    text: "Load more"
                    Layout.alignment: Qt.AlignHCenter
                    onClicked: root.screen.LoadMore(level.index)
                }
            }
        }
    }
}
