import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

// A labelled place for one photo, which shows the crop once there is one.
ColumnLayout {
    id: root

    required property PhotoSlot control
    property string label

    spacing: 6

    FieldLabel { text: root.label }

    Tappable {
        id: button

        control: root.control
        Layout.fillWidth: true
        implicitWidth: Theme.touch
        padding: Theme.gap

        background: FieldFrame { active: button.down }
        contentItem: RowLayout {
            spacing: Theme.gap

            IconTile {
                name: thumbnail.ready ? "" : "add_a_photo"
                size: Theme.controlHeight
                tone: Theme.amber

                Picture {
                    id: thumbnail
                    anchors.fill: parent
                    control: root.control.photo
                    radius: Theme.tileRadius
                    crop: true
                }
            }
            Body {
                text: button.text
                color: thumbnail.ready ? Theme.text : Theme.muted
                wraps: true
                Layout.fillWidth: true
            }
            Icon { visible: thumbnail.ready; name: "check_circle"; color: Theme.green }
        }
    }
}
