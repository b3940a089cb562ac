import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property MyCropper screen

    title: "Crop Photo"
    subtitle: "Drag the frame around what matters"
    back: screen.Button_Cancel
    footer: PrimaryButton { control: root.screen.Button_Crop; text: "Use Photo"; iconName: "crop" }

    Item {
        id: room

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Theme.wideGutter

        Picture {
            anchors.centerIn: parent
            width: Math.max(1, Math.round(Math.min(room.width, room.height * aspect)))
            height: Math.max(1, Math.round(width / aspect))
            control: root.screen.preview

            CropFrame { anchors.fill: parent; cropper: root.screen }
        }
    }
}
