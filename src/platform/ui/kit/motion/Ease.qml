import QtQuick
import Vornik.Ui

NumberAnimation {
    duration: Theme.toggleTime
    easing.type: Easing.OutCubic
}
