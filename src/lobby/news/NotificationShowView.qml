import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property NotificationShow screen

    title: "Notifications"
    back: screen.btn_notification_back

    RowList {
        id: list

        control: root.screen.notificationContener
        emptyText: "No notifications yet"
        spacing: 8

        delegate: Card {
            id: row

            required property string title
            required property string message
            required property string date
            required property string logo

            width: list.rowWidth
            padding: Theme.gap

            RowLayout {
                spacing: Theme.gap

                IconTile {
                    name: picture.ready ? "" : "notifications"
                    Layout.alignment: Qt.AlignTop

                    Picture { id: picture; anchors.fill: parent; address: row.logo; radius: Theme.tileRadius }
                }
                ColumnLayout {
                    spacing: 4

                    Strong { visible: text !== ""; text: row.title; wraps: true; Layout.fillWidth: true }
                    Body { text: row.message; wraps: true; Layout.fillWidth: true }
                    Caption { text: row.date; Layout.fillWidth: true }
                }
            }
        }
    }
}
