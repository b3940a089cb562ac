import QtQuick
import QtQuick.Templates as T
import Vornik.Ui

// The base of all that can be tapped. With a `control` it follows and clicks that handle; in a list row it takes an
// `objectName` and an `onClicked` instead.
T.AbstractButton {
    id: root

    property ButtonHandle control: null
    // Unlike `enabled`, this stays true under a dialog, so it is what the look follows.
    property bool usable: !control || (control.enabled && !control.busy)
    property real focusRadius: Theme.controlRadius
    // What a screen reader calls it. Qt's buttons reset `Accessible.role` when a reader connects, and the kit's
    // accessible items read this instead. Whether it is on, or the chosen one, is `checked`, which a tap leaves alone.
    property int accessibleRole: Accessible.Button
    // What it acts on, where a screen shows several alike, such as the Join of each row: a screen reader reads it
    // after the control's own name.
    property string actsOn
    // Where a screen reader reads it among its neighbours, in a view that reads in an order of its own.
    property real readingPlace: NaN
    // When it last appeared or changed what a tap on it does, on the app's clock: a finger that comes down within a
    // moment of that was meant for what lay there before (`Moments`).
    property real changedAt: Moments.now()

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    enabled: usable
    text: control?.text ?? ""
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: false
    Accessible.role: accessibleRole
    Accessible.name: actsOn ? `${text}, ${actsOn}` : text
    // A screen reader presses through this rather than through the pointer. The control takes the focus, as a tap
    // does, so that it has it again when a dialog that it opens closes.
    Accessible.onPressAction: if (enabled) {
        forceActiveFocus(Qt.OtherFocusReason)
        clicked()
    }

    onClicked: control?.click()
    onTextChanged: changedAt = Moments.now()
    onControlChanged: changedAt = Moments.now()
    onVisibleChanged: if (visible) changedAt = Moments.now()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Rectangle {
        anchors.fill: parent
        z: 1
        visible: root.visualFocus
        radius: root.focusRadius
        color: "transparent"
        border.width: 2
        border.color: Theme.text
    }
}
