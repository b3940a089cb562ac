import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 11
    font.weight: Font.Bold
    color: Theme.muted
}
