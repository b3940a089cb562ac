import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vornik.Ui

// A labelled input of several lines, which grows with its text.
ColumnLayout {
    id: root

    required property InputHandle control
    property string label
    property string placeholder

    visible: control.visible
    spacing: 6

    FieldLabel { text: root.label }

    T.TextArea {
        id: input

        objectName: root.control.objectName
        Layout.fillWidth: true
        implicitHeight: Math.max(112, contentHeight + topPadding + bottomPadding)
        padding: Theme.gutter
        text: root.control.text
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: Theme.text
        selectionColor: Theme.amber
        selectedTextColor: Theme.ink
        selectByMouse: true
        font.family: Theme.family
        font.pixelSize: 16
        Accessible.name: root.label || root.placeholder

        onTextChanged: if (text !== root.control.text) root.control.edit(text)
        Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

        background: FieldFrame { active: input.activeFocus }
        cursorDelegate: Rectangle { width: 2; color: Theme.amber; visible: input.cursorVisible }

        Body {
            x: input.leftPadding
            y: input.topPadding
            width: input.width - 2 * x
            visible: input.length === 0
            text: root.placeholder
            color: Theme.edge
            font.pixelSize: 16
            Accessible.ignored: true
        }
    }
}
