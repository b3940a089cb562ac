import QtQuick
import Vornik.Ui

// Scrolls a form so that whatever has the focus stays in sight, and clear of the on-screen keyboard.
NumberAnimation {
    id: root

    required property Flickable panel
    property real padding: 100
    readonly property Item focused: panel.Window.activeFocusItem
    readonly property real keyboardHeight: panel.Window.height * InputFieldManager.keyboardHeightRatio

    function movePanelUp() {
        let ancestor = focused
        while (ancestor && ancestor !== panel.contentItem)
            ancestor = ancestor.parent
        if (!ancestor)
            return
        const top = focused.mapToItem(panel.contentItem, 0, 0).y
        const clearance = keyboardHeight > 0 ? keyboardHeight + padding : 0
        stop()
        to = Math.max(Math.min(panel.contentY, top), top + focused.height + clearance - panel.height)
        if (to !== panel.contentY)
            start()
    }

    target: panel
    property: "contentY"
    duration: Theme.keyboardTime
    onFocusedChanged: movePanelUp()
    onKeyboardHeightChanged: movePanelUp()
}
