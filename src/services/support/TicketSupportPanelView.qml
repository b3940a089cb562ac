import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property TicketSupportPanel screen

    title: "Support"
    back: screen.btn_back
    footer: PrimaryButton { control: root.screen.btn_chat_withus; text: "Chat With Us"; iconName: "add_comment" }

    TabRow { control: root.screen.tabs; accent: Theme.yellow }
    RowList {
        id: list

        control: root.screen.tickets
        emptyText: root.screen.noData ? "No tickets here" : ""

        delegate: Tappable {
            id: row

            required property int index
            required property bool open
            required property string statusText
            required property string number
            required property string date
            required property string heading
            required property string summary

            width: list.rowWidth
            padding: Theme.gutter
            focusRadius: Theme.cardRadius
            Accessible.name: `${heading}, ${statusText}`

            onClicked: root.screen.getmessgae(index)

            background: Card { color: row.down ? Theme.raised : Theme.surface }
            contentItem: ColumnLayout {
                spacing: 6

                RowLayout {
                    RowTitle { text: row.heading; Layout.fillWidth: true }
                    Pill {
                        text: row.statusText
                        icon: row.open ? "schedule" : "check"
                        tone: row.open ? Theme.green : Theme.muted
                    }
                }
                Body { text: row.summary; color: Theme.muted; wraps: true; maximumLineCount: 2; Layout.fillWidth: true }
                Divider { Layout.topMargin: 4; Layout.bottomMargin: 4 }
                RowLayout {
                    Caption { text: row.number }
                    Caption { text: row.date; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
                }
            }
        }
    }
}
