import QtQuick
import Vornik.SignIn
import Vornik.Ui

Item {
    id: root

    required property LoginController screen

    Body {
        anchors.bottom: retry.top
        anchors.bottomMargin: Theme.gutter
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.wideGutter
        control: root.screen.startProblem
        visible: text !== ""
        wraps: true
        centred: true
    }
    PrimaryButton {
        id: retry

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.wideGutter
        control: root.screen.Button_Retry
        iconName: "refresh"
        text: "Try Again"
    }
}
