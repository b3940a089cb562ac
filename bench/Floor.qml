import QtQuick
import QtQuick.Controls.Basic

Window {
    width: 390
    height: 844
    visible: true

    Text { text: "Fantasy Vornik" }
    // What a press changes, as a screen's first frame does.
    Button { x: 0; y: 48; width: 120; height: 48; text: "Play"; onClicked: text = text === "Play" ? "Pause" : "Play" }
}
