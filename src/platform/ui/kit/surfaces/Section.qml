import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A column that a screen shows and hides as a whole.
ColumnLayout {
    property ControlHandle control: null

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    spacing: Theme.gap
}
