import QtQuick

Rectangle {
    property url address
    property bool loading: false

    signal pageFinished(url url)

    objectName: "webView"
    color: "transparent"
}
