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

        objectName: root.screen.podium.objectName
        visible: root.screen.podium.count > 0
        Layout.fillWidth: true
        Layout.margins: Theme.gap
        Layout.bottomMargin: 4
        implicitHeight: 200

        // The places are built between frames, a few objects at a time, and not in the frame that brings the rows.
        Loader {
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

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: Theme.gap

                Avatar { size: 40; address: row.portrait }
                ColumnLayout {
                    spacing: 2

                    Strong { text: row.teamName; whole: true; Layout.fillWidth: true }
                    Caption { text: row.points; Layout.fillWidth: true }
                }
                // Only the player's own row shows the pill, and only one of the two ranks shows: the rest are not
                // built or laid out, as a screen of rows is made in one frame.
                Loader {
                    visible: row.own
                    active: row.own

                    sourceComponent: Pill { text: "You" }
                }
                RowTitle { visible: row.ranked; text: row.ranked ? row.rank : ""; color: row.own ? Theme.amber : Theme.text }
                Caption { visible: !row.ranked; text: row.ranked ? "" : row.rank; wraps: true; Layout.maximumWidth: 64 }
            }
        }
    }
}
