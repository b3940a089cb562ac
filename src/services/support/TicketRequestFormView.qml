import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property TicketRequestForm screen

    title: "New Ticket"
    back: screen.btn_back
    footer: PrimaryButton { control: root.screen.submit; text: "Submit" }

    ScrollColumn {
        Dropdown { choice: root.screen.token_requestSelection; label: "Issue concern" }
        TextBox { control: root.screen.messageInputField; label: "Your issue"; placeholder: "Tell us what happened" }
        SecondaryButton {
            readonly property bool attached: root.screen.picturePath !== ""

            control: root.screen.file_upload
            iconName: attached ? "check_circle" : "add_photo_alternate"
            accent: attached ? Theme.green : Theme.text
        }
    }
}
