import QtQuick
import Vornik.Ui

// What one step of the tour says, and about what.
Column {
    property alias title: heading.text
    property alias text: explanation.text
    required property Item highlight

    width: parent.width
    spacing: 6

    Heading { id: heading; width: parent.width }
    Body { id: explanation; width: parent.width; color: Theme.muted; wraps: true }
}
