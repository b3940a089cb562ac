import QtQuick
import QtQuick.Layouts
import Vornik.Ui

Caption {
    visible: text !== ""
    font.weight: Font.DemiBold
    Layout.fillWidth: true
    Accessible.ignored: true
}
