import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 24
    font.weight: Font.Bold
}
