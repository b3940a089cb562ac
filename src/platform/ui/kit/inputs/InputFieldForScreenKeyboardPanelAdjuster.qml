import QtQuick
import Vornik.Ui

// A transform that slides a panel up while the on-screen keyboard is open for one of its fields.
Translate {
    required property bool fieldHasFocus

    y: fieldHasFocus && InputFieldManager.keyboardHeightRatio > 0 ? -130 : 0

    Behavior on y { NumberAnimation { duration: Theme.keyboardTime } }
}
