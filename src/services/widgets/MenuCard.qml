import QtQuick
import Vornik.Ui

// A card of menu rows, which reach to its edges.
Card {
    padding: 0
    spacing: 0
}
