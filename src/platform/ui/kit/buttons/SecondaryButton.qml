import QtQuick
import Vornik.Ui

// An outlined button; `accent` colours its outline and caption.
PrimaryButton {
    property color accent: Theme.text

    fill: down ? Theme.line : "transparent"
    stroke: !usable ? Theme.line : Qt.colorEqual(accent, Theme.text) ? Theme.edge : accent
    tone: usable ? accent : Theme.muted
}
