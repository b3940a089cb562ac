import QtQuick
import Vornik.Lobby
import Vornik.Ui

// What can be tapped on a level's disc, which the road paints with its badges. Its origin is the middle of the disc.
Item {
    id: root

    required property int level
    required property real centreX
    required property real centreY
    required property int held
    required property int used
    required property Home home
    readonly property real readingPlace: level * 10

    Tappable {
        objectName: "disc"
        x: -26
        y: -26
        width: 52
        height: 52
        focusRadius: 26
        text: `Level ${root.level}, ${root.held} ${root.held === 1 ? "key" : "keys"}`
              + (root.used > 0 ? `, ${root.used} used` : "")
        onClicked: root.home.ExternalBtnclick(root.level)
    }
}
