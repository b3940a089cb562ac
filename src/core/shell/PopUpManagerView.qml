import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

DialogPage {
    id: root

    required property PopUpManager screen

    // Enter takes the way out that changes nothing, where there is one.
    Keys.onReturnPressed: (screen.Button_Close.visible ? screen.Button_Close : screen.Button_Yes).click()

    RowTitle {
        control: root.screen.popUp_msg
        wraps: true
        centred: true
        font.weight: Font.Medium
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 4
    }
    RowLayout {
        spacing: Theme.gap

        SecondaryButton { control: root.screen.Button_Close; text: "Close" }
        PrimaryButton { control: root.screen.Button_Yes }
    }
}
