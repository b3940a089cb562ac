import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 16
    font.weight: Font.DemiBold
}
