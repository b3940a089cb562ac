import QtQuick
import QtQuick.Layouts
import Vornik.Ui

Item {
    Layout.fillWidth: true
}
