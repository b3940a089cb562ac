import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property TicketMessagePanel screen

    title: "Support"
    subtitle: `Ticket ID: ${screen.ticketId}`
    back: screen.btn_back
    footerVisible: true
    footer: [
        Field {
            control: root.screen.inputmessage
            visible: root.screen.ticketOpen
            placeholder: "Write a message"
            submit: root.screen.btn_sent_message

            IconButton { control: root.screen.btn_sent_message; iconName: "send"; text: "Send"; tone: Theme.amber }
        },
        Remark { visible: !root.screen.ticketOpen; iconName: "lock"; text: "This ticket is closed." }
    ]

    Connections {
        target: root.screen
        function onScrollToEndRequested() { list.positionViewAtEnd() }
    }

    RowList {
        id: list

        control: root.screen.messages
        emptyText: "No messages yet"
        spacing: 8

        delegate: Card {
            id: bubble

            required property string name
            required property string time
            required property string message

            width: list.rowWidth
            spacing: 6

            Strong { text: bubble.name; color: Theme.amber; Layout.fillWidth: true }
            Body { text: bubble.message; wraps: true; Layout.fillWidth: true }
            Caption { text: bubble.time; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
        }
    }
}
