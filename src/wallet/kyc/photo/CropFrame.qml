import QtQuick
import Vornik.Ui
import Vornik.Wallet

// Lies over a picture, dims all but the cropper's region, and lets the user move and resize that.
Item {
    id: root

    required property MyCropper cropper

    component Shade: Rectangle { color: Theme.scrim }

    component Grip: MouseArea {
        required property MyCropper cropper
        required property Item picture
        property int edges: 0
        property point start

        onPressed: mouse => {
            start = mapToItem(picture, mouse.x, mouse.y)
            cropper.beginDrag()
        }
        onPositionChanged: mouse => {
            const now = mapToItem(picture, mouse.x, mouse.y)
            cropper.drag(edges, Qt.point((now.x - start.x) / picture.width, (now.y - start.y) / picture.height))
        }
    }

    Shade { width: root.width; height: frame.y }
    Shade { y: frame.y + frame.height; width: root.width; height: root.height - y }
    Shade { y: frame.y; width: frame.x; height: frame.height }
    Shade { x: frame.x + frame.width; y: frame.y; width: root.width - x; height: frame.height }

    Rectangle {
        id: frame

        x: Math.round(root.cropper.region.x * root.width)
        y: Math.round(root.cropper.region.y * root.height)
        width: Math.round(root.cropper.region.right * root.width) - x
        height: Math.round(root.cropper.region.bottom * root.height) - y
        color: "transparent"
        border.width: 2
        border.color: Theme.amber

        Grip { objectName: "region"; anchors.fill: parent; cropper: root.cropper; picture: root }

        Repeater {
            // The corners come last, to lie on top where grips overlap.
            model: [
                { name: "left", column: 0, row: 1 }, { name: "right", column: 2, row: 1 },
                { name: "top", column: 1, row: 0 }, { name: "bottom", column: 1, row: 2 },
                { name: "topLeft", column: 0, row: 0 }, { name: "topRight", column: 2, row: 0 },
                { name: "bottomLeft", column: 0, row: 2 }, { name: "bottomRight", column: 2, row: 2 }
            ]

            Grip {
                id: grip

                required property var modelData

                objectName: modelData.name
                x: (modelData.column * frame.width - width) / 2
                y: (modelData.row * frame.height - height) / 2
                width: Theme.touch
                height: Theme.touch
                cropper: root.cropper
                picture: root
                edges: [Qt.LeftEdge, 0, Qt.RightEdge][modelData.column] | [Qt.TopEdge, 0, Qt.BottomEdge][modelData.row]

                Rectangle {
                    anchors.centerIn: parent
                    width: grip.modelData.row === 1 ? 8 : 20
                    height: grip.modelData.column === 1 ? 8 : 20
                    radius: Math.min(width, height) / 2
                    color: grip.pressed ? Theme.text : Theme.amber
                    border.color: Theme.bg
                }
            }
        }
    }
}
