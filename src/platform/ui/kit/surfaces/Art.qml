import QtQuick

// One of the app's own drawings, by its name in the art folder.
Image {
    property string name
    property int size: 48

    source: name ? `qrc:/qt/qml/Vornik/Ui/ui/art/${name}.svg` : ""
    sourceSize.height: size
    fillMode: Image.PreserveAspectFit
}
