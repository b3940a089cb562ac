import QtQuick
import Vornik.Ui

// A transform that keeps its object, such as a form's button, on top of the on-screen keyboard.
Translate {
    required property real screenHeight

    y: -screenHeight * InputFieldManager.keyboardHeightRatio
}
