import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A bordered surface whose children stack in a column.
Rectangle {
    id: root

    default property alias content: column.data
    property ControlHandle control: null
    property int padding: Theme.gutter
    property alias spacing: column.spacing
    property bool hero: false
    readonly property Gradient heroGradient: Gradient {
        GradientStop { position: 0; color: Theme.hero }
        GradientStop { position: 1; color: Theme.surface }
    }

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.cardRadius
    color: Theme.surface
    gradient: hero ? heroGradient : null
    border.color: Theme.line

    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
