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
        // A panel that has no height yet has no sight to keep anything in.
        if (!ancestor || panel.height <= 0)
            return
        const top = focused.mapToItem(panel.contentItem, 0, 0).y
        const clearance = keyboardHeight > 0 ? keyboardHeight + padding : 0
        // Never past the end of what the panel holds with the keyboard's room below it, which its margin may take
        // only after this, so that one that grows shows all that it can.
        const last = Math.max(0, panel.contentHeight + Math.max(panel.bottomMargin, clearance) - panel.height)
        stop()
        to = Math.min(last, Math.max(Math.min(panel.contentY, top), top + focused.height + clearance - panel.height))
        if (to !== panel.contentY)
            start()
    }

    target: panel
    property: "contentY"
    duration: Theme.keyboardTime
    onFocusedChanged: movePanelUp()
    onKeyboardHeightChanged: movePanelUp()

    // A panel that grows, as a dialog's does while it is laid out, keeps the focus in sight from its new height.
    property Connections growth: Connections {
        target: root.panel

        function onHeightChanged() {
            root.movePanelUp()
        }
    }
}
