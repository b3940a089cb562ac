import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A balance behind the rupee sign, shrunk if need be so that no digit is lost. A dash stands in until it is known.
Heading {
    readonly property string figure: control.text || "–"

    text: figure.startsWith("₹") ? figure : `₹ ${figure}`
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 10
    Layout.fillWidth: true
}
