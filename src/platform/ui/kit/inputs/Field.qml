import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vornik.Ui

// A labelled one-line input. Children, such as a button, go at its far end. Enter clicks `submit`, or else moves on.
ColumnLayout {
    id: root

    default property alias trailing: end.data
    required property InputHandle control
    property string label
    property string placeholder
    property string accessibleName: label || placeholder
    property string iconName
    property bool centred: false
    property bool error: false
    property ButtonHandle submit: null
    // A long press replaces the text with the clipboard's.
    property bool isPaste: false
    property int hints: Qt.ImhNone

    // Comes before the input sees the key; accepting the event keeps it from the input.
    signal keyPressed(var event)

    visible: control.visible
    spacing: 6

    FieldLabel { text: root.label }

    T.TextField {
        id: input

        // The handle has the last word on the text; the caret stays by what was just typed.
        function follow() {
            if (text === root.control.text)
                return
            const fromEnd = length - cursorPosition
            text = root.control.text
            cursorPosition = Math.max(0, length - fromEnd)
        }

        // Qt gives a password field no accessible name; the kit's accessible items read this one instead.
        readonly property string accessibleName: root.accessibleName

        objectName: root.control.objectName
        Layout.fillWidth: true
        implicitHeight: Theme.controlHeight
        leftPadding: root.iconName ? 48 : Theme.gutter
        rightPadding: Math.max(Theme.gutter, end.width + 8)
        enabled: root.control.enabled
        color: root.control.enabled ? Theme.text : Theme.muted
        selectionColor: Theme.amber
        selectedTextColor: Theme.ink
        selectByMouse: true
        font.family: Theme.family
        font.pixelSize: 16
        font.weight: root.centred ? Font.Bold : Font.Normal
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: root.centred ? TextInput.AlignHCenter : TextInput.AlignLeft
        echoMode: root.control.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: root.hints | (root.control.content === InputHandle.Digits ? Qt.ImhDigitsOnly : Qt.ImhNone)
        Accessible.name: root.accessibleName

        onTextEdited: {
            root.control.edit(text)
            follow()
        }
        onAccepted: root.submit ? root.submit.click() : nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        onPressed: if (root.isPaste) longPress.restart()
        onReleased: {
            longPress.stop()
            InputFieldManager.openKeyboard()
        }
        Keys.onPressed: event => root.keyPressed(event)
        Component.onCompleted: follow()

        background: FieldFrame { active: input.activeFocus; usable: root.control.enabled; error: root.error }
        // A caret that does not blink lets a form at rest draw nothing.
        cursorDelegate: Rectangle { width: 2; color: Theme.amber; visible: input.cursorVisible }

        Connections {
            target: root.control
            function onTextChanged() { input.follow() }
        }

        Timer {
            id: longPress
            interval: 500
            onTriggered: root.control.edit(InputFieldManager.clipboard())
        }

        Icon {
            x: Theme.gutter
            height: parent.height
            name: root.iconName
            size: 20
            color: input.activeFocus ? Theme.amber : Theme.muted
        }

        Body {
            x: input.leftPadding
            width: input.width - input.leftPadding - input.rightPadding
            height: parent.height
            visible: input.length === 0 && input.preeditText === ""
            text: root.placeholder
            centred: root.centred
            color: Theme.edge
            font.pixelSize: 16
            Accessible.ignored: true
        }

        Row {
            id: end
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
