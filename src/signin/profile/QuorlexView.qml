import QtQuick
import QtQuick.Layouts
import Vornik.SignIn
import Vornik.Ui

DialogPage {
    id: root

    required property Quorlex screen

    Intro {
        icon: "handshake"
        title: "Use your Quorlex profile?"
        text: "You already have an account with our partner Quorlex. We can take your name, date of birth and state from it."
    }
    RowLayout {
        spacing: Theme.gap

        SecondaryButton { control: root.screen.Button_Decline; text: "No, Thanks" }
        PrimaryButton { control: root.screen.Button_Agree; text: "Agree" }
    }
}
