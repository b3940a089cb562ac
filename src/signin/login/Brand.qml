import QtQuick
import Vornik.Ui

// The logo between two bends of the ladder's road, with the app's name under it.
Item {
    implicitHeight: 232

    Art { y: 32; name: "road-bend"; size: 102 }
    Art { y: 32; anchors.right: parent.right; name: "road-bend"; size: 102; mirror: true }
    Art { y: 44; anchors.horizontalCenter: parent.horizontalCenter; name: "logo"; size: 88 }
    Display { y: 148; width: parent.width; text: "Fantasy Vornik"; centred: true }
    Body { y: 194; width: parent.width; text: "Cricket and kabaddi. One-to-one. 22 levels."; color: Theme.muted; centred: true }
}
