import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property Setting screen

    title: "Settings"
    back: screen.btn_back

    ScrollColumn {
        spacing: 8

        FieldLabel { text: "Sound" }
        MenuCard {
            Switch { toggle: root.screen.Tap_Sound; text: "Tap sound"; padding: Theme.gutter }
            Divider {}
            Switch { toggle: root.screen.Home_Sound; text: "Home music"; padding: Theme.gutter }
        }
    }
}
