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

        // Unlike a field's label, which its field reads, this heads the switches under it.
        FieldLabel { text: "Sound"; Accessible.ignored: false; Accessible.role: Accessible.Heading }
        MenuCard {
            Switch { toggle: root.screen.Tap_Sound; text: "Tap sound"; padding: Theme.gutter }
            Divider {}
            Switch { toggle: root.screen.Home_Sound; text: "Home music"; padding: Theme.gutter }
        }
    }
}
