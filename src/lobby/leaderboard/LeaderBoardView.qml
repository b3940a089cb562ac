import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property LeaderBoard screen

    title: "Leaderboard"
    back: screen.m_backButton
    actions: SecondaryButton {
        control: root.screen.m_prizeBreakDown
        small: true
        accent: Theme.amber
        iconName: "emoji_events"
        text: "Prizes"
    }

    Dropdown { choice: root.screen.m_dropDown; Layout.leftMargin: Theme.gutter; Layout.rightMargin: Theme.gutter }
    Item {
        id: podium

        visible: root.screen.podium.count > 0
        Layout.fillWidth: true
        Layout.margins: Theme.gap
        Layout.bottomMargin: 4
        implicitHeight: 200

        // The places are built between frames, a few objects at a time, and not in the frame that brings the rows.
        Loader {
            objectName: root.screen.podium.objectName
            anchors.fill: parent
            active: root.screen.podium.count > 0
            asynchronous: true

            sourceComponent: Repeater {
                model: root.screen.podium.model

                PodiumPlace { width: podium.width / 3; height: podium.height }
            }
        }
    }
    RowList {
        id: list

        control: root.screen.m_leaderboardContainer
        emptyText: root.screen.podium.count > 0 || root.screen.podium.busy ? "" : "Nobody is on this board yet"
        spacing: 4

        delegate: Rectangle {
            id: row

            required property int index
            required property string teamName
            required property string points
            required property string rank
            required property bool ranked
            required property bool own
            required property string portrait

            width: list.rowWidth
            height: 60
            radius: Theme.tileRadius
            color: own ? Theme.amberTint : index % 2 === 0 ? Theme.surface : Theme.bg
            border.color: Theme.amber
            border.width: own ? 1 : 0

            // Anchors and positioners rather than layouts: a screen of rows is made in one frame.
            Avatar {
                id: face

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                size: 40
                address: row.portrait
            }
            Column {
                anchors.left: face.right
                anchors.leftMargin: Theme.gap
                anchors.right: standing.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Strong { width: parent.width; text: row.teamName; whole: true }
                Caption { width: parent.width; text: row.points }
            }
            // Only the player's own row shows the pill, and only one of the two ranks shows: the rest are not built or
            // laid out.
            Row {
                id: standing

                // On whole pixels, as a layout would place it, so that its text stays sharp.
                x: row.width - Theme.gap - Math.ceil(width)
                height: parent.height
                spacing: Theme.gap

                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.own
                    active: row.own

                    sourceComponent: Pill { text: "You" }
                }
                RowTitle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.ranked
                    text: row.ranked ? row.rank : ""
                    color: row.own ? Theme.amber : Theme.text
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 64)
                    visible: !row.ranked
                    text: row.ranked ? "" : row.rank
                    wraps: true
                }
            }
        }
    }
}
