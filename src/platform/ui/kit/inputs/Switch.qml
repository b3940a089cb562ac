import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A switch with its caption before it.
Check {
    id: root

    contentItem: RowLayout {
        spacing: 8

        Strong { text: root.text; Layout.fillWidth: true }
        Rectangle {
            implicitWidth: 44
            implicitHeight: 26
            radius: 13
            color: root.toggle.isOn ? Theme.amber : Theme.edge

            Rectangle {
                x: root.toggle.isOn ? 21 : 3
                y: 3
                width: 20
                height: 20
                radius: 10
                color: root.toggle.isOn ? Theme.ink : Theme.text

                Behavior on x { Ease {} }
            }
        }
    }
}
