import QtQuick
import Vornik.SignIn
import Vornik.Ui

Item {
    id: root

    required property LoginController screen

    PrimaryButton {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.wideGutter
        control: root.screen.Button_Retry
        iconName: "refresh"
        text: "Try Again"
    }
}
