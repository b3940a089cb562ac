import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// One sentence of an explanation, beside its icon.
RowLayout {
    property alias iconName: tile.name
    property alias tone: tile.tone
    property alias text: sentence.text

    spacing: Theme.gap

    IconTile { id: tile }
    Body { id: sentence; wraps: true; Layout.fillWidth: true }
}
