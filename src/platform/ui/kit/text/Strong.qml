import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 14
    font.weight: Font.DemiBold
}
