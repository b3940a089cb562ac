import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property News screen

    title: "News"
    back: screen.btn_back

    RowList {
        id: list

        control: root.screen.newsContener
        emptyText: "No news yet"

        delegate: Tappable {
            id: row

            required property int index
            required property string hadding
            required property string details
            required property string image
            required property bool unread

            width: list.rowWidth
            padding: Theme.gap
            text: hadding
            focusRadius: Theme.cardRadius
            onClicked: root.screen.ReadNews(index)

            background: Rectangle {
                radius: Theme.cardRadius
                color: row.down ? Theme.raised : Theme.surface
                border.color: Theme.line
            }
            contentItem: ColumnLayout {
                spacing: 6

                Rectangle {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 6
                    implicitHeight: Math.round(list.rowWidth / 2)
                    radius: Theme.tileRadius
                    color: Theme.raised

                    Picture { anchors.fill: parent; address: row.image; radius: Theme.tileRadius; crop: true }
                }
                RowLayout {
                    spacing: 8

                    RowTitle { text: row.hadding; wraps: true; maximumLineCount: 2; Layout.fillWidth: true }
                    Pill { objectName: "read_"; visible: row.unread; text: "New"; Layout.alignment: Qt.AlignTop }
                }
                Body { text: row.details; color: Theme.muted; wraps: true; maximumLineCount: 3; Layout.fillWidth: true }
            }
        }
    }
}
