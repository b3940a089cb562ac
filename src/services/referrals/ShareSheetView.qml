import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

DialogPage {
    id: root

    required property ShareSheet screen

    sheet: true
    title: "Share"
    close: screen.btn_close

    Card {
        Body { control: root.screen.message; color: Theme.muted; wraps: true; Layout.fillWidth: true }
    }
    RowLayout {
        spacing: 8

        ActionTile { control: root.screen.btn_whatsapp; iconName: "chat"; text: "WhatsApp" }
        ActionTile { control: root.screen.btn_mail; iconName: "email"; text: "E-mail" }
        ActionTile { control: root.screen.btn_copy; iconName: "content_copy"; text: "Copy" }
    }
}
