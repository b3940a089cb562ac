import QtQuick

// One of the app's own drawings, by its name in the art folder.
Image {
    property string name
    property int size: 48

    source: name ? `image://art/${name}` : ""
    sourceSize.height: size
    fillMode: Image.PreserveAspectFit
}
