import QtQuick
import Vornik.Ui

// A Material icon by its name.
Text {
    property string name
    property int size: 24

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
