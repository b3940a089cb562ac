import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

DialogPage {
    id: root

    required property HelpRequest screen

    title: "Need help with this contest?"

    TextBox { control: root.screen.messageInput; label: "Your issue"; placeholder: "Tell us what happened" }

    RowLayout {
        spacing: Theme.gap

        SecondaryButton { control: root.screen.cancelBtn; text: "Cancel" }
        PrimaryButton { control: root.screen.submitBtn; text: "Submit" }
    }
}
