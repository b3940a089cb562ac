import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 34
    font.weight: Font.Bold
}
