import QtQuick
import Vornik.Ui

// A small number that sits on the edge of something else.
Rectangle {
    id: root

    property alias text: number.text
    property alias icon: glyph.name
    property color tone: Theme.ink

    width: Math.max(height, row.implicitWidth + 12)
    height: 22
    radius: height / 2
    color: Theme.amber
    border.width: 2
    border.color: Theme.bg

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 2

        Icon { id: glyph; height: number.height; visible: name !== ""; size: 13; color: root.tone }
        Overline { id: number; color: root.tone }
    }
}
