import QtQuick
import Vornik.Ui

// A button that is only its caption.
PrimaryButton {
    small: true
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: 4
    fill: "transparent"
    tone: !usable ? Theme.muted : down ? Theme.amberPressed : Theme.amber
}
