import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// The head of a row in a history or a tax report: what it was, when, and how much. Children go at its far end.
RowLayout {
    id: root

    property alias iconName: tile.name
    property alias heading: what.text
    property alias when: time.text
    property alias figure: sum.text
    property alias tone: sum.color

    spacing: Theme.gap

    IconTile { id: tile; visible: Window.width >= 370 }
    ColumnLayout {
        spacing: 2

        Strong { id: what; objectName: "tittle"; wraps: true; maximumLineCount: 2; Layout.fillWidth: true }
        Caption { id: time; objectName: "date"; wraps: true; Layout.fillWidth: true }
    }
    RowTitle { id: sum; objectName: "amount" }
}
