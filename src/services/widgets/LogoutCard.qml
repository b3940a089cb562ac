import QtQuick
import Vornik.Services
import Vornik.Ui

MenuCard {
    id: root

    required property ButtonHandle button

    MenuRow {
        control: root.button
        iconName: "logout"
        text: "Logout"
        tone: Theme.red
        chevron: false
        divider: false
    }
}
