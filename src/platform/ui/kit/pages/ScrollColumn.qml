import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A column that scrolls when it is taller than its room.
Flickable {
    id: root

    default property alias content: column.data
    property int padding: Theme.gutter
    property int topPadding: 4
    property alias spacing: column.spacing

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: topPadding + column.implicitHeight + padding
    bottomMargin: adjuster.keyboardHeight > 0 ? adjuster.keyboardHeight + adjuster.padding : 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight + bottomMargin > height

    ColumnLayout {
        id: column
        x: root.padding
        y: root.topPadding
        width: root.width - 2 * root.padding
        spacing: Theme.gutter
    }

    CustomScrollView { targetScrollRect: root }
    NewInputFieldKeyboardAdjuster { id: adjuster; panel: root }
}
