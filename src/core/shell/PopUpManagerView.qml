import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

DialogPage {
    id: root

    required property PopUpManager screen

    Accessible.name: screen.popUp_msg.text

    // Enter takes the way out that changes nothing, where there is one.
    Keys.onReturnPressed: (screen.Button_Close.visible ? screen.Button_Close : screen.Button_Yes).click()

    // However long the message, it scrolls in its own area and the buttons stay in view below it.
    ScrollColumn {
        id: message

        objectName: "messageArea"
        padding: 0
        topPadding: 0
        Layout.fillHeight: false
        Layout.preferredHeight: Math.min(contentHeight, Math.max(80, root.height - 2 * Theme.wideGutter - fixed))
        Layout.topMargin: 8
        Layout.bottomMargin: 4

        // What the card holds besides the message: its paddings, the margins above, the gap and the buttons.
        readonly property real fixed: 2 * root.padding + 12 + Theme.gutter + buttons.implicitHeight

        RowTitle {
            control: root.screen.popUp_msg
            wraps: true
            centred: true
            font.weight: Font.Medium
            Layout.fillWidth: true
        }
    }
    RowLayout {
        id: buttons

        spacing: Theme.gap

        SecondaryButton { control: root.screen.Button_Close; text: "Close" }
        PrimaryButton { control: root.screen.Button_Yes }
    }
}
