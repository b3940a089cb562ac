import QtQuick
import QtQuick.Layouts
import Vornik.Ui

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
