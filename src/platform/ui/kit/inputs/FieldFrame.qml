import QtQuick
import Vornik.Ui

// The outline of an input.
Rectangle {
    property bool active: false
    property bool usable: true
    property bool error: false

    radius: Theme.controlRadius
    color: Theme.surface
    border.width: active || error ? 2 : 1
    border.color: error ? Theme.red : active ? Theme.amber : usable ? Theme.edge : Theme.line
}
