import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 18
    font.weight: Font.Bold
}
