import QtQuick
import QtQuick.Templates as T
import Vornik.Ui

// A choice among many. Its options open in a list named "options".
PickField {
    id: root

    required property ChoiceHandle choice

    visible: choice.visible
    value: choice.caption || (choice.options[choice.index] ?? "")
    iconName: "expand_more"
    button.objectName: choice.objectName
    button.usable: choice.enabled
    button.accessibleRole: Accessible.ComboBox
    onVisibleChanged: menu.close()
    onEnabledChanged: menu.close()

    Connections {
        target: root.button
        function onClicked() { menu.open() }
    }

    T.Popup {
        id: menu

        parent: root.button
        y: parent.height + 4
        width: parent.width
        height: Math.min(root.choice.options.length, 6.5) * Theme.touch + 2 * padding
        padding: 4
        margins: 8
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.CloseOnPressOutside
        onOpened: options.positionViewAtIndex(root.choice.index, ListView.Center)

        background: Rectangle { radius: Theme.controlRadius; color: Theme.raised; border.color: Theme.edge }
        contentItem: ListView {
            id: options

            objectName: "options"
            clip: true
            model: menu.visible ? root.choice.options : []
            // A row that is built ahead lies over the first one until it is finished.
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            focus: true

            // While the options are open, the back key closes them and not the screen.
            Keys.onShortcutOverride: event => event.accepted = true
            Keys.onEscapePressed: menu.close()
            Keys.onBackPressed: menu.close()

            delegate: MenuRow {
                required property int index
                required property string modelData

                width: ListView.view.width
                text: modelData
                tone: index === root.choice.index ? Theme.amber : Theme.text
                chevron: false
                divider: false
                onClicked: {
                    root.choice.choose(index)
                    menu.close()
                }
            }

            CustomScrollView { targetScrollRect: options }
        }
    }
}
