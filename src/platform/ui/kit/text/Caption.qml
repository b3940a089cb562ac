import QtQuick
import Vornik.Ui

Body {
    font.pixelSize: 12
    color: Theme.muted
}
