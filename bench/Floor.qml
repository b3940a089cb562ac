import QtQuick
import QtQuick.Controls.Basic

Window {
    width: 390
    height: 844
    visible: true

    Text { text: "Fantasy Vornik" }
    Button { y: 48; text: "Play" }
}
